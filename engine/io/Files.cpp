#include "io/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <system_error>
#include <vector>

#include "core/Log.h"
#include "core/Singleton.h"
#include "host/Host.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::vector<std::string>& searchPaths() {
    static Lasting<std::vector<std::string>> folders(1, std::string());
    return *folders;
}

// An open file or folder, closed when it goes.
class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : number(::open(path.c_str(), flags | O_CLOEXEC, kEveryoneMayUse)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (isOpen()) ::close(number);
    }

    bool isOpen() const { return number >= 0; }
    bool sync() const { return ::fsync(number) == 0; }
    bool write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = ::write(number, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) return false;
            if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        return true;
    }

private:
    static constexpr mode_t kEveryoneMayUse = 0666;  // before the user's mask
    int number;
};

std::error_code writeSynced(const fs::path& path, std::string_view content) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    if (file.isOpen() && file.write(content) && file.sync()) return {};
    return {errno, std::generic_category()};
}

}  // namespace

void addSearchPath(std::string folder) {
    if (std::ranges::count(searchPaths(), folder) == 0) searchPaths().push_back(std::move(folder));
}

std::optional<fs::path> findResource(const std::string& file) {
    for (const std::string& folder : searchPaths()) {
        fs::path path = host().resourceFolder / folder / file;
        std::error_code ignored;
        if (fs::is_regular_file(path, ignored)) return path;
    }
    return std::nullopt;
}

std::optional<std::string> readResource(const std::string& file) {
    const auto path = findResource(file);
    auto content = path ? readFile(*path) : std::nullopt;
    if (!content) logBadFile(file, path ? "cannot be read" : "no such file");
    return content;
}

fs::path writablePath(std::string_view name) {
    return host().writableFolder / name;
}

std::optional<std::string> readFile(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string content(size, '\0');
    std::ifstream stream(path, std::ios::binary);
    if (!stream.read(content.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return content;
}

std::error_code replaceFile(const fs::path& path, std::string_view content) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    // Two games that share a folder must not write into the same temporary file.
    const fs::path temporary = folder / fmt::format(".{}.{}.tmp", path.filename().string(), ::getpid());

    std::error_code error;
    fs::create_directories(folder, error);
    if (!error) error = writeSynced(temporary, content);
    if (!error) fs::rename(temporary, path, error);
    if (error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return error;
    }
    // Makes the new name outlast a power cut too, on the file systems that can.
    Descriptor(folder, O_RDONLY | O_DIRECTORY).sync();
    return {};
}

bool writeFile(const fs::path& path, std::string_view content) {
    const std::error_code error = replaceFile(path, content);
    if (error) logProblem("cannot write {}: {}", path.string(), error.message());
    return !error;
}

}  // namespace engine

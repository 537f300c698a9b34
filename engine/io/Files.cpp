/*
 * Finds and reads resources, and replaces writable files without a moment in which the old content
 * is gone and the new is incomplete. A replacement collects its bytes in a temporary file, keeps
 * the first error, and on commit renames the file into place and hands its path to a background
 * thread. That thread starts with the first commit and syncs the queued paths in turn, sharing the
 * queue with the committing side under one mutex.
 */
#include "io/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <mutex>
#include <system_error>
#include <thread>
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

}  // namespace

// An open file or folder, closed when it goes.
class Descriptor {
public:
    // The mode counts only when the flags make a new file. O_CLOEXEC keeps the descriptor from
    // programs that this one starts.
    Descriptor(const fs::path& path, int flags) : number(::open(path.c_str(), flags | O_CLOEXEC, kEveryoneMayUse)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (isOpen()) ::close(number);
    }

    bool isOpen() const { return number >= 0; }
    bool sync() const { return ::fsync(number) == 0; }
    // The system may take fewer bytes than offered, so the rest is offered again: if 4 of 10 are
    // taken, 6 remain. An interrupted call is repeated as well.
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

namespace {

fs::path folderOf(const fs::path& path) {
    return path.has_parent_path() ? path.parent_path() : ".";
}

// Syncs files that have been renamed into place, one after another. The program waits for the last at its end.
class Syncer {
public:
    // Paths still waiting are synced before the join returns, because the worker looks at the
    // queue before it looks at the end.
    ~Syncer() {
        {
            const std::lock_guard lock(mutex);
            ending = true;
        }
        changed.notify_all();
        if (worker.joinable()) worker.join();
    }

    void add(const fs::path& path) {
        {
            const std::lock_guard lock(mutex);
            // A waiting path is synced with whatever content it has by then, so once is enough.
            // One whose sync has begun has left the queue and is added again.
            if (std::ranges::count(waiting, path) > 0) return;
            waiting.push_back(path);
            if (!worker.joinable()) worker = std::thread([this] { run(); });
        }
        changed.notify_all();
    }

private:
    void run() {
        // The lock is held at the top of each round and let go for the slow sync, so that add()
        // does not wait for the disk.
        for (std::unique_lock lock(mutex);; lock.lock()) {
            changed.wait(lock, [this] { return !waiting.empty() || ending; });
            if (waiting.empty()) return;
            const fs::path path = std::move(waiting.front());
            waiting.pop_front();
            lock.unlock();
            // The content goes first, then the folder that holds the name. Failures are passed
            // over, as the commit has already been reported.
            Descriptor(path, O_RDONLY).sync();
            // The new name too, on the file systems that can.
            Descriptor(folderOf(path), O_RDONLY | O_DIRECTORY).sync();
        }
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<fs::path> waiting;
    bool ending = false;
    std::thread worker;
};

Syncer& syncer() {
    static Syncer instance;
    return instance;
}

}  // namespace

void addSearchPath(std::string folder) {
    if (std::ranges::count(searchPaths(), folder) == 0) searchPaths().push_back(std::move(folder));
}

std::optional<fs::path> findResource(const std::string& file) {
    for (const std::string& folder : searchPaths()) {
        // Joining a full path to a folder drops the folder, which is how a full path stands for
        // itself.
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
    // An empty file gives an empty string, not nothing. A file that has shrunk since its size was
    // taken counts as unreadable.
    std::string content(size, '\0');
    std::ifstream stream(path, std::ios::binary);
    if (!stream.read(content.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return content;
}

// The temporary file lies in the target's own folder, because a rename is atomic only within one
// file system. For saves/a.dat in process 42 it is saves/.a.dat.42.tmp. If the folder cannot be
// made, no file is opened and that error is kept.
FileReplacement::FileReplacement(fs::path path) : path(std::move(path)) {
    const fs::path folder = folderOf(this->path);
    // Two games that share a folder must not write into the same temporary file.
    temporary = folder / fmt::format(".{}.{}.tmp", this->path.filename().string(), ::getpid());
    fs::create_directories(folder, error);
    if (!error) file = std::make_unique<Descriptor>(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    keepError(file && file->isOpen());
}

FileReplacement::~FileReplacement() {
    // Null after a commit, when the temporary name is no longer this object's to remove.
    if (!file) return;
    file.reset();
    std::error_code ignored;
    fs::remove(temporary, ignored);
}

void FileReplacement::append(std::string_view bytes) {
    // The check also covers a file that is null because its folder could not be made. After
    // commit() there is nothing left to append to.
    if (!error) keepError(file->write(bytes));
}

std::error_code FileReplacement::commit() {
    if (error) return error;
    file.reset();
    fs::rename(temporary, path, error);
    if (error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return error;
    }
    syncer().add(path);
    return {};
}

// The first error wins, as later ones tend to follow from it. Call this straight after the system
// call, before anything else can change errno.
void FileReplacement::keepError(bool succeeded) {
    if (!succeeded && !error) error = {errno, std::generic_category()};
}

bool writeFile(const fs::path& path, std::string_view content) {
    FileReplacement file(path);
    file.append(content);
    const std::error_code error = file.commit();
    if (error) logProblem("cannot write {}: {}", path.string(), error.message());
    return !error;
}

}  // namespace engine

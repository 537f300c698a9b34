#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

// A resource is looked for in the resource folder, then under each search path in the order added. A full path stands
// for itself.
void addSearchPath(std::string folder);
std::optional<std::filesystem::path> findResource(const std::string& file);
// A resource that is missing or unreadable is logged.
std::optional<std::string> readResource(const std::string& file);

std::filesystem::path writablePath(std::string_view name);
std::optional<std::string> readFile(const std::filesystem::path& path);
// Through a FileReplacement, so a kill leaves the old content or the new. A failure is logged.
[[nodiscard]] bool writeFile(const std::filesystem::path& path, std::string_view content);

class Descriptor;

// A file written a piece at a time beside the one that it replaces, which keeps its old content until commit() renames
// the new one into its place. A kill leaves the old content or the new, and so does dropping it. The new one is synced
// soon after, on a thread of the files' own, so that nothing waits for the disk, which can take a second when it is
// busy; a power cut in the moment after the rename could leave neither, on file systems that do not keep the two in
// order by themselves.
class FileReplacement {
public:
    explicit FileReplacement(std::filesystem::path path);
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;
    ~FileReplacement();

    // What goes wrong is kept for commit() to tell.
    void append(std::string_view bytes);
    std::error_code commit();

private:
    void keepError(bool succeeded);

    std::filesystem::path path;
    std::filesystem::path temporary;
    std::unique_ptr<Descriptor> file;  // open until committed
    std::error_code error;
};

}  // namespace engine

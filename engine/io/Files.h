#pragma once

#include <filesystem>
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
// Through a temporary file, synced and renamed: a kill leaves the old content or the new. A failure is logged.
[[nodiscard]] bool writeFile(const std::filesystem::path& path, std::string_view content);
// The same without the log line, for a worker.
std::error_code replaceFile(const std::filesystem::path& path, std::string_view content);

}  // namespace engine

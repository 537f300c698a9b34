#pragma once

#include <filesystem>
#include <future>
#include <optional>
#include <string>

#include "graphics/Image.h"

namespace engine {

// A PNG file that a worker compresses and writes while the game goes on.
class PendingPng {
public:
    PendingPng(Image image, std::filesystem::path path);

    const std::filesystem::path& getPath() const { return path; }
    // Waits for the worker if it has not done yet. The file is the old one or the new one, never half of it. False,
    // with a log line, if it could not be written.
    [[nodiscard]] bool finish();

private:
    std::filesystem::path path;
    std::future<std::string> writing;  // what went wrong
    std::optional<bool> written;
};

}  // namespace engine

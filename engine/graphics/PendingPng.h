#pragma once

#include <filesystem>
#include <future>
#include <string>

#include "graphics/Image.h"

namespace engine {

// A PNG file that is compressed on a worker while the game goes on, and written when it is finished with.
class PendingPng {
public:
    PendingPng(Image image, std::filesystem::path path);

    const std::filesystem::path& getPath() const { return path; }
    // Waits for the worker if it has not done yet, then writes the file: the old one or the new one, never half of
    // it. False, with a log line, if it could not be written. Only the first call writes.
    [[nodiscard]] bool finish();

private:
    std::filesystem::path path;
    std::future<std::string> compressing;
    bool written = false;
};

}  // namespace engine

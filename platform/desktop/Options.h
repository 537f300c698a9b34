#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/Geometry.h"

namespace bonbon::desktop {

// What the command line asks for.
struct Options {
    engine::Size size{1280, 720};
    bool fullscreen = false;
    bool demo = false;
    std::filesystem::path dataFolder;
    std::optional<std::string> server;
};

// Nothing when --help or --version has been answered. A bad flag throws, with one line that says what is wrong.
std::optional<Options> readOptions(int count, const char* const* arguments);

}  // namespace bonbon::desktop

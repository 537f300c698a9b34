/*
 * Tries the folder beside the program before the installed one, and takes the first that is a
 * directory and not found empty.
 */
#include "sdl/ResourceFolder.h"

#include <SDL.h>
#include <fmt/core.h>

#include <memory>
#include <stdexcept>

namespace platform {

std::filesystem::path findResourceFolder() {
    // SDL allocates this string, so SDL_free releases it. On null the search starts from the
    // working directory.
    const std::unique_ptr<char, void (*)(void*)> base(SDL_GetBasePath(), SDL_free);
    const std::filesystem::path programFolder = base ? base.get() : ".";
    const auto beside = programFolder / "Resources";
    const auto installed = (programFolder / BONBON_INSTALLED_RESOURCES).lexically_normal();

    for (const auto& folder : {beside, installed}) {
        std::error_code ignored;
        if (std::filesystem::is_directory(folder, ignored) && !std::filesystem::is_empty(folder, ignored))
            return folder;
    }
    throw std::runtime_error(
        fmt::format("the game's resources are in neither {} nor {}", beside.string(), installed.string()));
}

}  // namespace platform

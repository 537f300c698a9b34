#pragma once

#include <memory>
#include <string>

#include "core/Geometry.h"
#include "sdl/SdlRenderer.h"

namespace platform {

// SDL's video with one window and its renderer, either on the display or off it.
class Screen {
public:
    enum class Kind { Offscreen, Windowed, Fullscreen };

    // Throws std::runtime_error with one line that says what is missing.
    Screen(Kind kind, engine::Size size, const std::string& title = {});

    SDL_Window& getWindow() { return *window; }
    SdlRenderer& getRenderer() { return renderer; }

private:
    struct Video {
        explicit Video(Kind kind);
        Video(const Video&) = delete;
        ~Video();
    };

    Video video;
    std::shared_ptr<SDL_Window> window;
    SdlRenderer renderer;
};

}  // namespace platform

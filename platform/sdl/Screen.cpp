#include "sdl/Screen.h"

#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>
#include <string_view>

#include "sdl/GlWindow.h"

namespace platform {
namespace {

// With no display SDL falls back by itself on a driver that shows nothing, and the game would run unseen.
bool fellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* const asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && (!asked || driver != asked);
}

std::shared_ptr<SDL_Window> createWindow(Screen::Kind kind, engine::Size size, const std::string& title) {
    Uint32 flags = askForGlWindow();
    flags |= kind == Screen::Kind::Offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= kind == Screen::Kind::Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    // Where there is no window manager, nobody else would enlarge the window.
    if (SDL_Rect display; kind == Screen::Kind::Fullscreen && SDL_GetDisplayBounds(0, &display) == 0) {
        size = {static_cast<float>(display.w), static_cast<float>(display.h)};
    }
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(size.width), static_cast<int>(size.height), flags);
    if (!window) {
        throw std::runtime_error(fmt::format("cannot open a window: {}", SDL_GetError()));
    }
    return {window, SDL_DestroyWindow};
}

}  // namespace

Screen::Video::Video(Kind kind) {
    if (kind == Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody would read the quit event that SDL makes of a signal.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Looking for a Wayland display where none can be prints a complaint of its own.
    if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    }
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!started && kind == Kind::Offscreen) {
        throw std::runtime_error(fmt::format("cannot draw off the screen: {}", SDL_GetError()));
    }
    if (!started || fellBackToNoDisplay()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("there is no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?)");
    }
}

Screen::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Screen::Screen(Kind kind, engine::Size size, const std::string& title)
    : video(kind), window(createWindow(kind, size, title)), renderer(*window) {}

}  // namespace platform

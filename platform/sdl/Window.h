#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/Geometry.h"
#include "graphics/DrawList.h"
#include "sdl/FrameDrawer.h"
#include "sdl/Screen.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace engine {
class Application;
}

namespace platform {

struct WindowOptions {
    std::string title;
    engine::Size size;
    bool fullscreen = false;
    std::string icon;  // a resource; it need not exist
};

// The game's window and the loop that runs in it: events, fixed steps, a picture and a sleep.
class Window {
public:
    // It becomes the host's renderer. Throws std::runtime_error with one line that says what is missing.
    static std::unique_ptr<Window> open(const WindowOptions& options);
    // Ends run() after its current frame. Any thread may ask.
    static void requestQuit();

    explicit Window(const WindowOptions& options);

    SdlRenderer& getRenderer() { return screen.getRenderer(); }
    // Returns when the window is closed. `eachFrame` is called before a frame's steps, and also while minimised.
    void run(engine::Application& app, const std::function<void()>& eachFrame = {});

private:
    void setIcon(const std::string& file);
    void handle(const SDL_Event& event, engine::Application& app);
    void handle(const SDL_WindowEvent& event, engine::Application& app);
    engine::Vec2 toGamePoint(int x, int y);

    Screen screen;
    engine::DrawList list;
    FrameDrawer drawer{screen.getRenderer()};
    bool minimised = false;
};

}  // namespace platform

/*
 * Drives the game from one loop: each turn takes in SDL's events, calls the caller's hook, steps
 * the director as often as the clock says, then draws once and sleeps until the next step is due.
 * Mouse events become game points for the input, and changes of the window's state become
 * background and foreground calls to the application. While minimised, the loop polls, calls the
 * hook and naps, but neither steps nor draws. Quitting goes through one flag for the whole
 * process, which run() clears as it reads it.
 */
#include "sdl/Window.h"

#include <SDL.h>

#include <atomic>
#include <thread>
#include <utility>

#include "graphics/Image.h"
#include "host/Host.h"
#include "input/Input.h"
#include "io/Files.h"
#include "scene/Application.h"
#include "scene/Director.h"
#include "sdl/FrameClock.h"
#include "sdl/Heap.h"
#include "sdl/WarmUp.h"

namespace platform {

using namespace engine;

namespace {

using Clock = FrameClock::Clock;

constexpr auto kMinimisedNap = std::chrono::milliseconds(100);
constexpr int kSmallestSide = 160;

// A request made before run() ends it before its first frame. Once read, it is cleared and does
// not end a later run.
std::atomic<bool> quitRequested = false;

}  // namespace

std::unique_ptr<Window> Window::open(const WindowOptions& options) {
    prepareHeap();
    return std::make_unique<Window>(options);
}

void Window::requestQuit() {
    quitRequested = true;
}

Window::Window(const WindowOptions& options)
    : screen(options.fullscreen ? Screen::Kind::Fullscreen : Screen::Kind::Windowed, options.size, options.title) {
    // SDL reports the first finger on a touch screen as the mouse, and leaves out the others.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    // A child does not click once to wake the window and again to play.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_StopTextInput();
    SDL_SetWindowMinimumSize(&screen.getWindow(), kSmallestSide, kSmallestSide);
    setIcon(options.icon);
    // warmUp() draws through the host's renderer, so this must be set first.
    host().renderer = &getRenderer();
    warmUp();
}

void Window::setIcon(const std::string& file) {
    Image image = !file.empty() && findResource(file) ? Image::load(file) : Image();
    if (!image.isEmpty()) {
        // The surface borrows the image's pixels without copying them. SDL keeps a copy of its own
        // for the window, so both may go afterwards.
        SDL_Surface* icon =
            SDL_CreateRGBSurfaceWithFormatFrom(image.pixels().data(), image.getWidth(), image.getHeight(), 32,
                                               image.getWidth() * sizeof(Colour), SDL_PIXELFORMAT_RGBA32);
        SDL_SetWindowIcon(&screen.getWindow(), icon);
        SDL_FreeSurface(icon);
    }
}

void Window::run(Application& app, const std::function<void()>& eachFrame) {
    FrameClock clock(Clock::now());
    while (!quitRequested.exchange(false)) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            handle(event, app);
        }
        if (eachFrame) {
            eachFrame();
        }
        if (minimised) {
            std::this_thread::sleep_for(kMinimisedNap);
            // A fresh clock, so that the time spent minimised is not counted as steps to make up.
            clock = FrameClock(Clock::now());
            continue;
        }
        for (int steps = clock.takeSteps(Clock::now()); steps > 0; --steps) {
            director().step();
        }
        director().buildDrawList(list);
        if (drawer.draw(list)) screen.getRenderer().present();
        drawer.useSpareTime();
        std::this_thread::sleep_until(clock.getNextStep());
    }
}

void Window::handle(const SDL_Event& event, Application& app) {
    switch (event.type) {
        case SDL_QUIT: requestQuit(); break;
        case SDL_WINDOWEVENT: handle(event.window, app); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                // What lies behind the black bars cannot be seen, so it cannot be pressed.
                if (const Vec2 point = toGamePoint(event.button.x, event.button.y);
                    Rect{{0, 0}, windowSize()}.contains(point)) {
                    input().press(point);
                }
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.state & SDL_BUTTON_LMASK) {
                // Moves and releases are passed on even from over the black bars, so that a press
                // which began on the picture can still be ended out there.
                input().moveAtNextStep(toGamePoint(event.motion.x, event.motion.y));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                input().release(toGamePoint(event.button.x, event.button.y));
            }
            break;
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE) {
                input().releaseBackKey();
            }
            break;
    }
}

void Window::handle(const SDL_WindowEvent& event, Application& app) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: input().cancel(); break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            // One change may be reported as both hidden and minimised. The exchange lets only the
            // first through, so onBackground and onForeground take turns.
            if (!std::exchange(minimised, true)) {
                input().cancel();
                app.onBackground();
            }
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            if (std::exchange(minimised, false)) {
                app.onForeground();
            }
            break;
    }
}

// SDL gives mouse places and the window's size in the same units, so the fraction holds at any
// pixel density: x 320 in a window 1280 wide is 0.25.
Vec2 Window::toGamePoint(int x, int y) {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(&screen.getWindow(), &width, &height);
    return screen.getRenderer().toGamePoint({static_cast<float>(x) / width, static_cast<float>(y) / height});
}

}  // namespace platform

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "sdl/GlWindow.h"
#include "sdl/Heap.h"

// bare-window WIDTH HEIGHT: prints its own resident megabytes after clearing an SDL window, and after drawing a
// sprite into it, which wakes the driver's shader compiler. The window is opened as the game's is, and every frame is
// finished as the benchmarks finish the game's: software OpenGL draws nothing into a window off the screen until
// something is read from it, so an unfinished frame would leave the window's own pixels out of the figure.
int main(int count, char** arguments) {
    if (count != 3 || SDL_Init(SDL_INIT_VIDEO) != 0) return EXIT_FAILURE;
    SDL_Window* window = SDL_CreateWindow("", 0, 0, std::atoi(arguments[1]), std::atoi(arguments[2]),
                                          platform::askForGlWindow() | SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) return EXIT_FAILURE;
    for (const bool draws : {false, true}) {
        SDL_Texture* sprite =
            draws ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 4, 4) : nullptr;
        for (int frame = 0; frame < 10; ++frame) {
            SDL_RenderClear(renderer);
            if (sprite) SDL_RenderCopy(renderer, sprite, nullptr, nullptr);
            SDL_RenderPresent(renderer);
            const SDL_Rect corner{0, 0, 1, 1};
            Uint32 pixel = 0;
            SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
            SDL_Delay(16);
        }
        std::printf("%f\n", platform::residentBytes() / 1e6);
    }
    SDL_Quit();
}

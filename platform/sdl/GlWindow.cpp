#include "sdl/GlWindow.h"

#include <initializer_list>

namespace platform {

Uint32 askForGlWindow() {
    // SDL's renderer would close and reopen a window that was made for another version.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    // Everything is drawn in order, so nothing needs a depth.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    return SDL_WINDOW_OPENGL;
}

}  // namespace platform

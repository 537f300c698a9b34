#pragma once

#include <SDL.h>

namespace platform {

// Asks for the OpenGL window that the game draws into, before it is made, and gives the flags to make it with. The
// bare window that the game's memory is measured against is opened so too.
Uint32 askForGlWindow();

}  // namespace platform

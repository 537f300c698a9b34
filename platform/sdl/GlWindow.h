#pragma once

#include <SDL.h>

namespace platform {

// Asks for the OpenGL window that the game draws into, before it is made, and gives the flags to make it with.
// Everything that measures against a window of its own opens it alike.
Uint32 askForGlWindow();

}  // namespace platform

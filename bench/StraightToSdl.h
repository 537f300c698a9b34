#pragma once

#include "sdl/SdlRenderer.h"

namespace bench {

// OpenGL works behind the caller's back; this waits until it is done.
void finishFrame(platform::SdlRenderer& renderer);

// The milliseconds that SDL alone takes over the list's quads, with the same textures, blending and clipping. All is
// worked out beforehand, so this side pays for nothing but drawing.
double timeStraightToSdl(platform::SdlRenderer& renderer, const engine::DrawList& list);

}  // namespace bench

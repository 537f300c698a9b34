#pragma once

#include "Game.h"

namespace bonbon {

// Moves the children of the view's "yun_root" one step to the left. A cloud that has left the window comes back in
// from the right.
void driftClouds(const Node& view);

}  // namespace bonbon

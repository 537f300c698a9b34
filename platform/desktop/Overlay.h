#pragma once

#include <string>

#include "Game.h"

// What the desktop shows over the game, in the game's own window.
namespace bonbon::desktop {

// The z of each piece in the running scene, above all of the game's.
inline constexpr int kBannerZ = 1000;
inline constexpr int kPageZ = 1001;
inline constexpr int kOverlayZ = 1002;

// Holds the notices and the desktop's timers. It keeps running while a page holds the game.
Node& overlay();

// Slides a line in at the top for a few seconds, in place of the one before. art/desktop/layout.j2 lists the names.
void showNotice(const std::string& name);

}  // namespace bonbon::desktop

#pragma once

#include "actions/Actions.h"
#include "scene/Director.h"
#include "scene/Node.h"
#include "scene/Sprite.h"

// What every part of the game shares: the engine's names, and how layouts relate to the window.
namespace bonbon {

using namespace engine;

// Layouts are made for this size, and the game scales them to the window.
inline constexpr Size kLayoutSize{1024, 680};
// The photo preview and the video's spinner are made for the same size on end.
inline constexpr Size kUprightLayout{kLayoutSize.height, kLayoutSize.width};

// An opacity that looks like full but marks a state: a line still being typed, a button not ready or already used.
inline constexpr Opacity kBusy = 254;

inline Vec2 windowCentre() {
    return windowSize().centre();
}

// The scale at which a layout just fits the window, and the one at which it just covers it.
float smallScale();
float bigScale();
// The window's size in the points of a layout at the small scale.
Size windowInLayout();

}  // namespace bonbon

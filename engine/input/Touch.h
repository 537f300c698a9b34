#pragma once

#include "core/Geometry.h"

namespace engine {

// The one finger, in window points.
struct Touch {
    Vec2 location;
    Vec2 previous;
    Vec2 start;
};

}  // namespace engine

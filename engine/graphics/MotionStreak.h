#pragma once

#include <string>

#include "scene/Node.h"

namespace engine {

// A ribbon that trails behind the node's position and fades away.
class MotionStreak : public Node {
public:
    MotionStreak(float fadeSeconds, float shortestSegment, float width, const std::string& picture);
};

}  // namespace engine

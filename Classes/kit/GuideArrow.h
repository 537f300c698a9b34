#pragma once

#include "Game.h"

namespace bonbon {

// A pointer that bobs at a target, on the effect layer.
class GuideArrow : public Node {
public:
    // Makes one and shows it.
    static GuideArrow& initWithRotation(float rotation, const Node& target);
    void FadeToRemove();
};

}  // namespace bonbon

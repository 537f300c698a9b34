#pragma once

#include "scene/Node.h"

namespace engine {

// Shows its children only inside its own box.
class Panel : public Node {
protected:
    void drawTree(DrawList& list, const DrawState& state) override;
};

}  // namespace engine

#pragma once

#include "scene/Node.h"

namespace engine {

// Keeps and shows plain lines.
class DrawNode : public Node {
public:
    void setLineWidth(float width);
    void drawLine(Vec2 from, Vec2 to, Colour lineColour);
    void clear();
};

}  // namespace engine

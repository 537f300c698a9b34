/*
 * Turns each line into triangles when drawLine is called, at the width set by then, and keeps them
 * until clear, so that draw only has to map and premultiply them.
 */
#pragma once

#include <array>
#include <vector>

#include "scene/Node.h"

namespace engine {

// Keeps and shows plain lines.
class DrawNode : public Node {
public:
    void setLineWidth(float width) { lineWidth = width; }
    void drawLine(Vec2 from, Vec2 to, Colour lineColour);
    void clear() { triangles.clear(); }

protected:
    void draw(DrawList& list, const DrawState& state) override;

private:
    struct Triangle {
        std::array<Vec2, 3> corners;
        Colour colour;
    };

    float lineWidth = 2;
    std::vector<Triangle> triangles;
};

}  // namespace engine

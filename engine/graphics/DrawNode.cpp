#include "graphics/DrawNode.h"

#include <algorithm>
#include <cmath>

#include "graphics/DrawList.h"

namespace engine {
namespace {

constexpr int kCapSegments = 8;

}  // namespace

// A fan over the line's outline. Its ends are round, so that lines drawn end to end leave no notch where they turn.
void DrawNode::drawLine(Vec2 from, Vec2 to, Colour lineColour) {
    float degrees = toDegrees(std::atan2(to.y - from.y, to.x - from.x)) - 90;
    std::vector<Vec2> outline;
    for (const Vec2 end : {to, from}) {
        for (int segment = 0; segment <= kCapSegments; ++segment) {
            const float angle = toRadians(degrees + 180.0f * segment / kCapSegments);
            outline.push_back(end + Vec2{std::cos(angle), std::sin(angle)} * (lineWidth / 2));
        }
        degrees += 180;
    }
    for (std::size_t corner = 2; corner < outline.size(); ++corner) {
        triangles.push_back({{outline.front(), outline[corner - 1], outline[corner]}, lineColour});
    }
}

void DrawNode::draw(DrawList& list, const DrawState& state) {
    for (const Triangle& triangle : triangles) {
        const Colour ink = premultiply(triangle.colour, state.alpha);
        std::array<Vertex, 3> corners;
        std::ranges::transform(triangle.corners, corners.begin(), [&](Vec2 corner) {
            return Vertex{state.toWindow.apply(corner), ink};
        });
        list.addTriangles(nullptr, corners);
    }
}

}  // namespace engine

#pragma once

#include "Game.h"
#include "core/Singleton.h"
#include "graphics/DrawNode.h"

namespace bonbon {

// The crayon: it draws the finger's way as a line, on a sheet that addDraw() lays over a node.
class DrawLineManager : public Singleton<DrawLineManager> {
public:
    void addDraw(Node& parent) { drawNode = parent.add<DrawNode>(); }
    void removeDraw();

    void onDrawBegin(Vec2 windowPoint);
    void onDrawMove(Vec2 windowPoint, int width, Colour colour);

private:
    Vec2 lastPoint;
    Handle<DrawNode> drawNode;
};

}  // namespace bonbon

/*
 * Draws the finger's way piece by piece on the sheet, and does nothing while there is no sheet.
 */
#include "kit/DrawLineManager.h"

namespace bonbon {

void DrawLineManager::removeDraw() {
    if (!drawNode) return;
    drawNode->clear();
    drawNode->removeFromParent();
    drawNode = nullptr;
}

void DrawLineManager::onDrawBegin(Vec2 windowPoint) {
    if (drawNode) lastPoint = drawNode->toParent(windowPoint);
}

void DrawLineManager::onDrawMove(Vec2 windowPoint, int width, Colour colour) {
    if (!drawNode) return;
    const Vec2 point = drawNode->toParent(windowPoint);
    drawNode->setLineWidth(static_cast<float>(width));
    // The exchange stores the new point and gives back the old, so the next piece starts here.
    drawNode->drawLine(std::exchange(lastPoint, point), point, colour);
}

}  // namespace bonbon

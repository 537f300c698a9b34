#pragma once

#include <string>

#include "Game.h"
#include "core/Singleton.h"
#include "kit/Brushes.h"

namespace bonbon {

// The painter: it rubs a finger's stroke into a sprite's picture. A canvas keeps its paint until it is cleared.
class DrawManager : public DrawCopyManager, public Singleton<DrawManager> {
public:
    void onDrawBegan(Vec2 windowPoint) { lastPoint = windowPoint; }
    // One step of the stroke, on the canvas `initPath` with the brush `drawPath`; the radius is in the sprite's points.
    // The sprite shows the paint on every third step at most.
    void drawImage(Sprite* sprite, Vec2 windowPoint, const std::string& initPath, const std::string& drawPath,
                   DRAWTYPE type, int brushRadius, bool fillWay);
    void onDrawEnd() {}

    // Both load a canvas anew, if it is in use, and leave its sprite as it is.
    void clearDrawImage(const std::string& initPath) { drawImageAll(initPath, initPath); }
    void drawImageAll(const std::string& initPath, const std::string& picturePath);

private:
    // The stamps of a step, in pixels: a circle where it ends, and a bar across every pixel of the way.
    void decodeDrawImage(Vec2 from, Vec2 to);
    void decodePointVector(Vec2 point);
    void decodeLineVector(Vec2 point, bool vertical);
    void addStamp(Vec2 centre, Vec2 reach, bool isCircle);

    Vec2 lastPoint;
};

inline DrawManager& painter() {
    return DrawManager::getInstance();
}

}  // namespace bonbon

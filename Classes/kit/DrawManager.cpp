/*
 * Turns one step of a finger's stroke into stamps and lets the pass for the chosen kind of brush
 * paint them on the cached canvas. drawImage() sets canvas, brush, kind and radius first, since
 * the stamps depend on them. The last point is kept in window coordinates and converted anew with
 * the current one, so onDrawBegan() has to set it before a stroke whose way is filled.
 */
#include "kit/DrawManager.h"

#include <algorithm>
#include <cmath>

#include "graphics/Texture.h"

namespace bonbon {
namespace {

// Handing the whole canvas to the renderer costs more than painting on it.
constexpr int kStepsPerShowing = 3;
// How far a bar of the copy brush reaches along the stroke, in points.
constexpr float kCopyBarReach = 5;
// No finger is further from a canvas, in pixels; but a sprite that is scaled to nothing makes it seem so.
constexpr float kFarthest = 4 * Image::kLargestSide;

}  // namespace

void DrawManager::drawImage(Sprite* sprite, Vec2 windowPoint, const std::string& initPath, const std::string& drawPath,
                            DRAWTYPE type, int brushRadius, bool fillWay) {
    if (!sprite) return;
    Image& picture = getInitImageIcon(initPath);
    const float density = picture.getDensity();
    setInitImage(&picture);
    setDrawImage(&getDrawImageIcon(drawPath));
    setIsAuto(fillWay);
    setDrawType(type);
    // Limited while still a float, because casting one too large for an int is undefined. A radius
    // of 20 at density 2 gives 40 pixels.
    setRadius(static_cast<int>(std::clamp(std::round(static_cast<float>(brushRadius) * density), 0.0f, kFarthest)));

    decodeDrawImage(sprite->toLocal(lastPoint) * density, sprite->toLocal(windowPoint) * density);
    lastPoint = windowPoint;
    switch (type) {
        case DRAWTYPE::Copy: drawCopyData(); break;
        case DRAWTYPE::Cover: drawCoverData(); break;
        case DRAWTYPE::Clear: drawClearData(); break;
    }
    drawRects.clear();

    setDrawLockNum(getDrawLockNum() + 1);
    // If the third step painted nothing, the count is kept, so the next step that paints is shown
    // at once.
    if (getDrawLockNum() < kStepsPerShowing || !isDrawChange) return;
    setDrawLockNum(0);
    sprite->setTexture(Texture::from(picture));
}

void DrawManager::drawImageAll(const std::string& initPath, const std::string& picturePath) {
    for (DrawImageIcon& entry : initImageIcons) {
        // Replaced in place, so a canvas pointer set earlier stays valid.
        if (entry.path == initPath) entry.image = Image::load(picturePath);
    }
}

void DrawManager::decodeDrawImage(Vec2 from, Vec2 to) {
    const auto inReach = [](Vec2 point) { return point.length() < kFarthest; };
    if (!inReach(to)) return;
    decodePointVector(to);
    if (!getIsAuto() || !inReach(from)) return;

    // The longer side sets the number of bars, so the way has no gaps. From (0, 0) to (3, 8),
    // pixel 4 puts a level bar at (1.5, 4). The loop runs only if that side is at least 1, which
    // keeps the divisor from being zero.
    const Vec2 way = to - from;
    const int across = std::abs(static_cast<int>(way.x));
    const int up = std::abs(static_cast<int>(way.y));
    const bool vertical = up >= across;
    decodeLineVector(from, vertical);
    for (int pixel = 1; pixel <= std::max(across, up); ++pixel) {
        const float gone = std::copysign(static_cast<float>(pixel), vertical ? way.y : way.x);
        decodeLineVector(from + (vertical ? Vec2{gone * way.x / way.y, gone} : Vec2{gone, way.y / way.x * gone}),
                         vertical);
    }
}

void DrawManager::decodePointVector(Vec2 point) {
    const auto reach = static_cast<float>(getRadius());
    addStamp(point, {reach, reach}, true);
}

void DrawManager::decodeLineVector(Vec2 point, bool vertical) {
    const auto across = static_cast<float>(getRadius());
    // Copying a pixel twice changes nothing, so these bars may overlap, reaching 10 pixels each
    // way at density 2. The blending kinds get no depth, as going over a pixel again would blend
    // it further.
    const float along = getDrawType() == DRAWTYPE::Copy ? kCopyBarReach * getInitImage()->getDensity() : 0;
    addStamp(point, vertical ? Vec2{across, along} : Vec2{along, across}, false);
}

void DrawManager::addStamp(Vec2 centre, Vec2 reach, bool isCircle) {
    const auto whole = [](float value) { return static_cast<int>(value); };
    const Vec2 low = centre - reach;
    const Vec2 high = centre + reach;
    // The casts drop the fraction: a centre at 10.7 with a reach of 4 gives the bounds 6 and 14.
    drawRects.push_back(
        {whole(low.x), whole(high.x), whole(low.y), whole(high.y), whole(centre.x), whole(centre.y), isCircle});
}

}  // namespace bonbon

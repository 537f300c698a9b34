/*
 * Pulses the marks of an arrow one after the other and measures a drag that starts on a mark
 * against the arrow's direction. When the drag is long enough, the marks fade, the parent is told
 * and the node removes itself. isTouch is set from onRun() until then, and lets in touches and a
 * single removal.
 */
#include "kit/TiShiJianTou.h"

#include <array>

#include "ScreenManager.h"

namespace bonbon {
namespace {

struct Way {
    float rotation;
    Vec2 forward;
};
// In the order of TISHI_JIANTOU_DIRECTOR.
constexpr std::array<Way, 4> kWays = {{{0, {0, 1}}, {180, {0, -1}}, {-90, {-1, 0}}, {90, {1, 0}}}};

constexpr Opacity kDim = 100;
constexpr float kBeatSeconds = 0.5f;
constexpr float kLeaveSeconds = 0.35f;
constexpr float kMarkDiameter = 200;
constexpr float kSwipeLength = 100;

const Way* wayOf(TISHI_JIANTOU_DIRECTOR direction) {
    const auto index = static_cast<std::size_t>(direction);
    return index < kWays.size() ? &kWays[index] : nullptr;
}

}  // namespace

void TiShiJianTou::onRun() {
    loadArrow("game_ui/csb/tishi_jiantou.csb");
    for (Node* mark : getMarks()) {
        mark->setOpacity(kDim);
        // Tags count from 1: mark 1 starts at once, mark 2 after 0.5 s, mark 3 after 1 s, each
        // repeating a cycle of 1.5 s.
        mark->run(sequence(delay(static_cast<float>(mark->getTag() - 1) * kBeatSeconds),
                           repeatForever(fadeIn(kBeatSeconds), fadeTo(kBeatSeconds, kDim), delay(kBeatSeconds))));
    }
    isTouch = true;
}

void TiShiJianTou::setDirector(TISHI_JIANTOU_DIRECTOR way, float arrowScale) {
    director = way;
    Node& arrow = child("bg");
    arrow.setScale(smallScale() * arrowScale);
    // An unknown direction keeps the old rotation, and onTouchMoved() then ignores the drag.
    if (const Way* known = wayOf(way)) arrow.setRotation(known->rotation);
}

void TiShiJianTou::removeMyself() {
    if (!std::exchange(isTouch, false)) return;
    setClickNode(nullptr);
    for (Node* mark : getMarks()) {
        // The endless pulse would work against the fade.
        mark->stopAllActions();
        mark->run(fadeOut(kLeaveSeconds));
    }
    run(sequence(
        delay(kLeaveSeconds), [this] { tellDone(); }, removeSelf()));
}

bool TiShiJianTou::onTouchBegan(const Touch& touch) {
    if (!isTouch) return false;
    setClickNode(nullptr);
    for (Node* mark : getMarks()) {
        if (!getIsClickNodeCircle(mark, touch.location, kMarkDiameter)) continue;
        beginPoint = touch.location;
        setClickNode(mark);
        break;
    }
    return true;
}

void TiShiJianTou::onTouchMoved(const Touch& touch) {
    const Way* way = wayOf(director);
    if (!getClickNode() || !way) return;
    const Vec2 moved = touch.location - beginPoint;
    // Only the part along the arrow counts: for Left, a move of (-120, 30) gives 120, which passes
    // the 100 needed at scale 1.
    const float gone = moved.x * way->forward.x + moved.y * way->forward.y;
    if (gone > kSwipeLength * std::abs(ScreenManager::getScreenNodeScaleX(*getArrow()))) removeMyself();
}

}  // namespace bonbon

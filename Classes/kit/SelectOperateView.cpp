/*
 * Turns the movement of a finger into rotation, scale and position of the parent item.
 * onTouchBegan() keeps the start point, scale and angle against which later moves are measured, so
 * it must come first. The movable frame asks the click node whether a touch drags the item or goes
 * on to the shared code.
 */
#include "kit/SelectOperateView.h"

#include <algorithm>
#include <cmath>

#include "kit/SelectOperateManager.h"

namespace bonbon {
namespace {

constexpr float kSmallestScale = 0.5f;
constexpr float kLargestScale = 2;
constexpr float kTapSlack = 30;
// A start this near to an axis is on it; what is left is rounding.
constexpr float kOnAxis = 0.01f;

}  // namespace

void SelectFrameView::showFrame(const std::string& picture) {
    Sprite& frame = add<Sprite>(picture);
    setAnchor(kMiddle);
    setContentSize(frame.getContentSize());
    frame.setPosition(getContentSize().centre());
}

// However the frame leaves, the manager must not go on holding it.
void SelectFrameView::onExit() {
    SelectOperateManager::getInstance().clearSelectOperate();
}

float SelectFrameView::getRotation(Vec2 point) const {
    const Vec2 away = point - item().getPosition();
    const float anticlockwise = toDegrees(std::atan2(away.y, away.x));
    // atan2 counts anticlockwise from -180 to 180: straight up is 90 and becomes 270, straight
    // down is -90 and becomes 90.
    return anticlockwise > 0 ? 360 - anticlockwise : -anticlockwise;
}

void SelectFrameView::onRotation(const Touch& touch) {
    item().setRotation(getRotation(item().toParent(touch.location)) - startAngle);
}

void SelectFrameView::onScale(const Touch& touch) {
    const Vec2 before = item().toParent(beginPoint) - item().getPosition();
    const Vec2 now = item().toParent(touch.location) - item().getPosition();
    // An axis on which the touch began level with the item has no say.
    const auto growth = [](float from, float to) { return std::abs(from) < kOnAxis ? -1 : std::abs(to / from); };
    // The axis that grew more decides: from (100, 50) to (150, 50) the factors are 1.5 and 1, so
    // 1.5 is taken. If neither axis counts, the factor is -1 and the scale stays.
    const float factor = std::max(growth(before.x, now.x), growth(before.y, now.y));
    if (factor >= 0) item().setScale(std::clamp(factor * startScale, kSmallestScale, kLargestScale));
}

bool SelectFrameView::onTouchBegan(const Touch& touch) {
    beginPoint = touch.location;
    startScale = item().getScaleX();
    startAngle = getRotation(item().toParent(touch.location));
    return true;
}

void SelectFrameView::onTouchMoved(const Touch& touch) {
    onScale(touch);
    onRotation(touch);
}

void SelectFrameView::onTouchEnded(const Touch& touch) {
    const Vec2 moved = touch.location - beginPoint;
    if (std::abs(moved.x) <= kTapSlack && std::abs(moved.y) <= kTapSlack) removeFromParent();
}

void SelectOperateView::onMove(const Touch& touch) {
    item().setWindowPosition(touch.location);
    const auto [x, y] = item().getPosition();
    // The item is only hidden here and is removed in onTouchEnded(). Nothing shows it again, so
    // moving back inside does not save it. The edge itself counts as outside.
    if (x <= leftBottom.x || x >= rightTop.x || y <= leftBottom.y || y >= rightTop.y) item().setVisible(false);
}

bool SelectOperateView::onTouchBegan(const Touch& touch) {
    pressFirstHit(touch, {&item()});
    return SelectFrameView::onTouchBegan(touch);
}

void SelectOperateView::onTouchMoved(const Touch& touch) {
    if (getClickNode()) return onMove(touch);
    SelectFrameView::onTouchMoved(touch);
}

void SelectOperateView::onTouchEnded(const Touch& touch) {
    if (!item().isVisible()) return item().removeFromParent();
    SelectFrameView::onTouchEnded(touch);
}

}  // namespace bonbon

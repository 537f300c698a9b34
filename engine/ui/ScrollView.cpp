/*
 * Scrolls by moving one container node, whose position is the content offset. A touch drags it
 * directly; when the finger lifts in motion, update carries the fling on step by step until it is
 * slow or past an end, and springBack then brings it within the ends. Movement goes through place,
 * which reports it with onScrolled. A new touch or a new offset first calls stopMoving, so that
 * two movements never compete.
 */
#include "ui/ScrollView.h"

#include <algorithm>

#include "actions/Actions.h"
#include "scene/Director.h"

namespace engine {
namespace {

constexpr float kTapSlack = 10;      // a child's finger wobbles this far in a tap
constexpr float kStretch = 0.35f;    // how closely the container follows the finger past an end
constexpr float kCoasting = 0.95f;   // the speed that a fling keeps from step to step
constexpr float kFastestFling = 90;  // points a step
constexpr float kSlowestFling = 1;
constexpr float kSpringSeconds = 0.15f;
constexpr Ticks kRest = toTicks(0.1);  // a finger that lies still for this long flings nothing

}  // namespace

ScrollView::ScrollView(Size viewSize, Direction axis) : direction(axis) {
    setContentSize(viewSize);
}

void ScrollView::init() {
    container = hold(add<Node>());
    container->setContentSize(getContentSize());
}

void ScrollView::setContainerSize(Size size) {
    container->setContentSize(size);
    // Setting the same offset again brings it within the ends of the new size; it also stops any
    // movement.
    setContentOffset(getContentOffset());
}

Vec2 ScrollView::getMinOffset() const {
    // Only x is capped at 0. A container 200 high in a view 300 high gets 100 as both least and
    // greatest y, so it is pinned there; one 500 high ranges from -200 to 0.
    return alongAxis({std::min(getWidth() - container->getWidth(), 0.0f), getHeight() - container->getHeight()});
}

Vec2 ScrollView::getMaxOffset() const {
    // Never below the least offset, as std::clamp in withinEnds requires.
    return {0, std::max(getMinOffset().y, 0.0f)};
}

void ScrollView::setContentOffset(Vec2 offset, float seconds) {
    stopMoving();
    const Vec2 from = getContentOffset();
    // Only the target is held within the ends. The start may lie outside, which is what lets
    // springBack glide in from there.
    const Vec2 to = withinEnds(offset);
    if (seconds <= 0) return place(to);
    // Run on the container, where stopMoving can stop it. Progress 1 leaves exactly `to`, so later
    // comparisons with withinEnds hold.
    container->run(
        tween(seconds, [this, from, to](Node&, float progress) { place(to + (from - to) * (1 - progress)); }));
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    // Cleared first, so that a refused touch leaves no old grip for later events to use.
    grip.reset();
    if (!isShown() || !covers(touch.location)) return false;
    stopMoving();
    const Vec2 point = toLocal(touch.location);
    grip = Grip{.start = point, .latest = point};
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    if (!grip) return;
    const Vec2 point = toLocal(touch.location);
    const Vec2 pull = alongAxis(point - grip->start);
    if (!grip->dragging) {
        if (pull.length() < kTapSlack) return;
        grip->dragging = true;
        // The pull still counts from where the touch began, so on passing the slack the container
        // catches up with the finger at once.
        grip->startOffset = getContentOffset();
    }
    // The distance since the last move that counted; update later uses it as points a step.
    velocity = alongAxis(point - std::exchange(grip->latest, point));
    grip->movedAt = director().now();

    const Vec2 wanted = grip->startOffset + pull;
    const Vec2 allowed = withinEnds(wanted);
    // With bouncing, a finger 20 points past an end takes the container only 7 past it.
    place(bouncing ? allowed + (wanted - allowed) * kStretch : allowed);
}

void ScrollView::onTouchEnded(const Touch& touch) {
    // A tap, or a finger that rested before lifting, flings nothing and only springs back.
    if (!grip || !grip->dragging || director().now() - grip->movedAt >= kRest) return onTouchCancelled(touch);
    grip.reset();
    if (velocity.length() > kFastestFling) velocity = velocity * (kFastestFling / velocity.length());
    scheduleUpdate();
}

void ScrollView::onTouchCancelled(const Touch& /*touch*/) {
    if (std::exchange(grip, std::nullopt)) springBack();
}

void ScrollView::update(float /*seconds*/) {
    const Vec2 offset = getContentOffset();
    // A bouncing fling may pass the end by one step before this catches it. Otherwise it coasts
    // until slow: from 90, the speed falls below 1 after 88 steps.
    if (offset != withinEnds(offset) || velocity.length() < kSlowestFling) return springBack();
    place(bouncing ? offset + velocity : withinEnds(offset + velocity));
    velocity = velocity * kCoasting;
}

Vec2 ScrollView::alongAxis(Vec2 offset) const {
    return direction == Direction::Vertical ? Vec2{0, offset.y} : Vec2{offset.x, 0};
}

Vec2 ScrollView::withinEnds(Vec2 offset) const {
    const Vec2 least = getMinOffset();
    const Vec2 most = getMaxOffset();
    return {std::clamp(offset.x, least.x, most.x), std::clamp(offset.y, least.y, most.y)};
}

void ScrollView::place(Vec2 offset) {
    container->setPosition(offset);
    onScrolled();
}

void ScrollView::stopMoving() {
    velocity = {};
    unscheduleUpdate();
    container->stopAllActions();
}

void ScrollView::springBack() {
    const Vec2 offset = getContentOffset();
    // Already within the ends, it takes 0 seconds: the offset stays, but setContentOffset still
    // ends the updates.
    setContentOffset(offset, offset == withinEnds(offset) ? 0 : kSpringSeconds);
}

}  // namespace engine

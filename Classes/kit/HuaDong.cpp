/*
 * Follows a finger along an arrow by waiting for one mark at a time, the one whose tag is nextTag.
 * Lighting a mark raises nextTag, and when no child has that tag the trace is complete, so the
 * marks must be numbered without gaps. Touches reach it through its own handlers or through
 * touchMove from another view; both ways end in finish, which tells the parent and removes the
 * guide.
 */
#include "kit/HuaDong.h"

#include <fmt/format.h>

#include <array>

#include "SoundManager.h"
#include "core/Log.h"

namespace bonbon {
namespace {

constexpr std::array kArrows = {"jiantou_line", "jiantou_circle", "jiantou_left", "jiantou_right",
                                "jiantou_gou",  "jiantou_s",      "s_jiantou",    "wanqu_up_jiantou"};

// Not to be seen, but a node at 0 could not be touched.
constexpr Opacity kUnlit = 1;
constexpr float kMarkDiameter = 100;
constexpr float kFadeSeconds = 0.5f;
constexpr float kCleanSeconds = 0.3f;
constexpr float kRestartSeconds = 0.25f;
constexpr float kBeckonSeconds = 0.75f;

}  // namespace

void HuaDong::initWithtag(int type) {
    if (type < 1 || type > std::ssize(kArrows)) return logProblem("there is no trace guide {}", type);
    removeAllChildren();
    loadArrow(fmt::format("game_ui/csb/{}.csb", kArrows[type - 1]));
    // Cleared before reset, whose delayed step passes this flag on.
    isOver = false;
    Node& arrow = child("bg");
    arrow.setOpacity(0);
    arrow.run(fadeIn(kFadeSeconds));
    reset();
}

void HuaDong::reset() {
    for (Node* mark : getMarks()) {
        mark->stopAllActions();
        mark->setVisible(true);
        mark->setOpacity(kUnlit);
    }
    nextTag = 1;
    // Only the first mark pulses, to show where to begin.
    if (Node* first = nextMark()) first->run(repeatForever(fadeTo(kBeckonSeconds, 200), fadeTo(kBeckonSeconds, 80)));
    // The flag is read when the delay ends, so a trace completed in the meantime is not answered
    // with clearEvent(false).
    after(kRestartSeconds, [this] { clearEvent(isOver); });
}

void HuaDong::removeAndClean(bool remove) {
    isMove = false;
    if (Node* arrow = getArrow()) {
        arrow->stopAllActions();
        arrow->run(fadeOut(kCleanSeconds));
    }
    if (remove) removeFromParent();
}

bool HuaDong::touchMove(Vec2 windowPoint) {
    // With three marks, the call that lights the third still returns false, and the following one
    // finishes.
    if (!nextMark()) return finish();
    passMarkNear(windowPoint);
    return false;
}

bool HuaDong::touchMove(const Touch& touch) {
    if (!nextMark()) return finish();
    if (hits(touch, *nextMark())) light(*nextMark());
    return false;
}

bool HuaDong::onTouchBegan(const Touch& touch) {
    return isAllTouch || getIsClickNode(getArrow(), touch.location);
}

void HuaDong::onTouchMoved(const Touch& touch) {
    if (isMove) passMarkNear(touch.location);
}

void HuaDong::onTouchEnded(const Touch&) {
    if (nextMark()) return reset();
    finish();
}

void HuaDong::passMarkNear(Vec2 windowPoint) {
    if (!getIsClickNodeCircle(nextMark(), windowPoint, kMarkDiameter)) return;
    light(*nextMark());
    tellParent(kPassed);
}

void HuaDong::light(Node& mark) {
    sounds().playEffect("jindutiao_add.mp3");
    mark.stopAllActions();
    mark.setOpacity(kOpaque);
    ++nextTag;
}

bool HuaDong::finish() {
    Node* arrow = getArrow();
    // Without an arrow the flag stays untouched; otherwise the exchange lets just the first call
    // through, so the parent is told once.
    if (!arrow || std::exchange(isOver, true)) return false;
    clearEvent(true);
    arrow->stopAllActions();
    // Removal waits for the fade, while the parent is told right away.
    arrow->run(sequence(fadeOut(kFadeSeconds), [this] { removeFromParent(); }));
    tellDone();
    return true;
}

}  // namespace bonbon

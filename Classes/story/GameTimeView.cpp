/*
 * Pops up a clock, turns its needle once in the given time, and shrinks it away on a timeout or on
 * stop_time(). onRun() loads the layout, so setTotalTime() has to come after it; the end of the
 * pop starts the needle. Dragging moves the pressed clock until stop_time() lets go of it.
 */
#include "story/GameTimeView.h"

#include "story/ParManager.h"

namespace bonbon {
namespace {

constexpr const char* kClock = "biao";
constexpr const char* kNeedle = "zhen";
constexpr float kPopSeconds = 0.5f;

}  // namespace

void GameTimeView::onRun() {
    loadUI("c_csb/game_time.csb", ALIGNTYPE::None);
    setName("game_time");
}

void GameTimeView::setTotalTime(float seconds) {
    totalTime = seconds;
    Node& clock = child(kClock);
    clock.setScale(0);
    particles().addChuXianParticle(clock);
    clock.run(sequence(easeBackOut(scaleTo(kPopSeconds, 1)), [this] { startNeedle(); }));
}

void GameTimeView::startNeedle() {
    child(kNeedle).run(sequence(rotateBy(totalTime, 360), [this] {
        tellParent("game_time_timeout");
        stop_time();
    }));
}

void GameTimeView::stop_time() {
    // On a timeout the parent may call stop_time() itself before startNeedle() does; the second
    // call ends here.
    if (stopped) return;
    stopped = true;
    dragEnabled = false;
    // With no pressed node, a finger lifted later cannot set the scale back to 1 while the clock
    // shrinks.
    setClickNode(nullptr);

    Node& clock = child(kClock);
    clock.stopAllActions();
    child(kNeedle).stopAllActions();
    clock.run(sequence(easeBackIn(scaleTo(kPopSeconds, 0)), [this] { removeFromParent(); }));
}

bool GameTimeView::onTouchBegan(const Touch& touch) {
    if (!dragEnabled || !pressFirstHit(touch, {&child(kClock)})) return false;
    getClickNode()->setScale(1.1f);
    onTouchMoved(touch);
    return true;
}

void GameTimeView::onTouchMoved(const Touch& touch) {
    if (Node* clock = getClickNode()) clock->setWindowPosition(touch.location);
}

void GameTimeView::onTouchEnded(const Touch&) {
    if (Node* clock = getClickNode()) clock->setScale(1);
}

}  // namespace bonbon

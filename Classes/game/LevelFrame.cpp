/*
 * Carries out what levels share: the delayed story opening, the popups, the clock and the bar. For
 * the clock and the bar, placeHidden() must come before slideIn(), because it sets the resting
 * position that the slide reads back as its goal.
 */
#include "game/LevelFrame.h"

#include "DataManager.h"
#include "SoundManager.h"
#include "story/ChaHuaView.h"
#include "story/GameDefaultView.h"

namespace bonbon {
namespace {

// For a level that is still being built: it has not joined the layer that a banner lifts, so the node rises with it.
void hideAt(Node& node, Vec2 windowCorner, Vec2 inset) {
    node.setPosition(node.toParent(windowCorner) + inset);
    node.setVisible(false);
}

void riseIntoPlace(Node& node) {
    const Vec2 place = node.getPosition();
    node.setVisible(true);
    // The node starts as far below its parent's origin as it will rest above it: a place at y 60
    // gives a start at -60.
    node.setY(-place.y);
    node.run(moveTo(0.75f, place));
}

}  // namespace

void openWithStory(BaseView& level, const std::string& key) {
    level.after(kOpeningSeconds, [&level, key] {
        if (gameState().takeReplay()) return level.callback(key);
        ChaHuaView::tellStory(level, key);
    });
}

void loseLevel(BaseView& level) {
    level.addSUINode(make<GameDefaultView>());
}

void LevelTipView::openTip(const std::string& file) {
    addGrayLayer();
    sounds().playEffect("tanchukuang.mp3");
    loadUI(file);
}

void LevelTipView::closeTip(const std::string& startWord) {
    clearEvent(true);
    // The start word is sent from the removal's callback, not at the moment of the call.
    removeSUINode(*this, ADD_UI_TYPE::Pop, [this, startWord] { tellParent(startWord); });
}

void LevelClock::placeHidden(float leftEdge) const {
    hideAt(clock, {leftEdge, 0}, clock.getContentSize().at({0.6f, 0.6f}));
}

void LevelClock::slideIn() const {
    riseIntoPlace(clock);
}

void LevelClock::show(Ticks elapsed, Ticks total) const {
    // The long hand's picture points almost straight down.
    constexpr float kLongHandAtTwelve = 178.55f;
    // `total` must be above zero. At a quarter of the time the long hand has turned 90 degrees and
    // the short one 7.5.
    const float gone = static_cast<float>(elapsed) / static_cast<float>(total);
    childOf(clock, "fenzhen").setRotation(gone * 360 + kLongHandAtTwelve);
    childOf(clock, "shizhen").setRotation(gone * 30);
}

void LevelBar::placeHidden() const {
    hideAt(frame, windowSize().at({1, 0}), {-15, 15});
}

void LevelBar::slideIn() const {
    riseIntoPlace(frame);
}

}  // namespace bonbon

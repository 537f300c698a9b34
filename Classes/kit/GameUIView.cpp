/*
 * Brings a tray of tools on and off the screen and allows a drag only of the tool whose tag equals
 * currentTag. init_all_vec must come first, since the slides aim at the places it stores. A taken
 * tool sends the tray away, and letting go brings it back through ShowUI; ShowUIEnd instead marks
 * the tool as done and raises currentTag. Both returns go through slideIn, which calls
 * clearEvent(true), and end with clearEvent(false).
 */
#include "kit/GameUIView.h"

#include <algorithm>

#include "Motions.h"
#include "SoundManager.h"
#include "story/EffectManager.h"
#include "story/ParManager.h"

namespace bonbon {
namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr float kPopSeconds = 0.1f;
constexpr float kSettleSeconds = 1;
constexpr float kFlightSeconds = 1;
constexpr float kCelebrationSeconds = 1.5f;
// A drag copy turns round within this fraction of the window from either side.
constexpr float kTurnZone = 0.2f;
constexpr int kWakeTag = 1;

bool isShadow(const Node* item) {
    return item->getName() == "yingzi";
}

}  // namespace

void GameUIView::init_all_vec(Vec2 shown, Vec2 hiddenBy, Vec2 toolsPushedBy) {
    shownPos = shown;
    hiddenOffset = hiddenBy;
    toolOffset = toolsPushedBy;

    slots.clear();
    // Homes are read from where the items stand now, so this has to run before pushToolsAway, and
    // while nothing is displaced.
    for (Node* item : tray().getChildren()) slots.push_back({item, item->getPosition()});
    tray().setPosition(shownPos + hiddenOffset);
    pushToolsAway();
}

void GameUIView::HideUI() {
    tray().stopAllActions();
    // The tools are pushed off only once the tray has arrived, so they don't jump while it is
    // still in view.
    tray().run(sequence(moveTo(kSlideSeconds, shownPos + hiddenOffset), [this] { pushToolsAway(); }));
}

void GameUIView::ShowUI() {
    slideIn();
    after(
        kSettleSeconds, [this] { clearEvent(false); }, kWakeTag);
}

void GameUIView::ShowUIEnd() {
    slideIn();
    // Six children, shadows included, give 0.3 + 7 * 0.1 = 1 second.
    const float allIn = kSlideSeconds + static_cast<float>(tray().getChildCount() + 1) * kPopSeconds;
    const auto moveOn = [this] {
        ++currentTag;
        clearEvent(false);
    };
    // The tag goes up last, because the celebration finds its tool by the old one.
    run(sequence(
        delay(allIn), [this] { celebrateCurrentTool(); }, delay(kCelebrationSeconds), moveOn));
}

bool GameUIView::onTouchBegan(const Touch& touch) {
    for (Node* tool : tools()) {
        if (!hits(touch, *tool)) continue;
        if (tool->getTag() == currentTag) {
            setDropNode(tool);
            HideUI();
            return true;
        }
        effects().shakeNode(*tool);
    }
    return false;
}

void GameUIView::onTouchMoved(const Touch& touch) {
    if (!isDragging()) return;
    Sprite& copy = *getDropingView();
    const float across = touch.location.x / windowSize().width;
    // In a window 1000 wide, a copy with positive scale flips beyond 800 and then not again until
    // it is left of 200, so it doesn't flicker around one line.
    const bool facesOutward = copy.getScaleX() > 0 ? across > 1 - kTurnZone : across < kTurnZone;
    if (!facesOutward) return;
    copy.setScaleX(-copy.getScaleX());
    copy.setRotation(-copy.getRotation());
}

void GameUIView::onTouchEnded(const Touch&) {
    if (!getDropNode()) return;
    // The return would cut off a second drag begun meanwhile.
    clearEvent(true);
    after(kSlideSeconds, [this] { ShowUI(); });
}

std::vector<Node*> GameUIView::tools() const {
    std::vector<Node*> items = tray().getChildren();
    std::erase_if(items, isShadow);
    return items;
}

void GameUIView::slideIn() {
    // A wake-up left from an earlier ShowUI would otherwise call clearEvent(false) in the middle
    // of this slide.
    stopActionsByTag(kWakeTag);
    clearEvent(true);
    setVisible(true);
    tray().stopAllActions();
    tray().run(sequence(moveTo(kSlideSeconds, shownPos), [this] { popToolsIn(); }));
}

void GameUIView::pushToolsAway() {
    for (const auto& [item, home] : slots) {
        if (!item) continue;
        item->stopAllActions();
        item->setPosition(home + toolOffset);
    }
}

void GameUIView::popToolsIn() {
    for (const auto& [item, home] : slots) {
        if (!item) continue;
        // Tag 1 starts at once and tag 3 after 0.2 seconds; the lower bound keeps tag 0 from
        // giving a negative delay.
        const Action turn = delay(static_cast<float>(std::max(item->getTag() - 1, 0)) * kPopSeconds);
        const Action pop = moveTo(kPopSeconds, home);
        item->stopAllActions();
        item->run(isShadow(item.get()) ? sequence(turn, pop) : sequence(turn, doudou(), pop));
    }
}

void GameUIView::celebrateCurrentTool() {
    const std::vector<Node*> all = tools();
    const auto found = std::ranges::find(all, currentTag, &Node::getTag);
    if (found == all.end()) return;

    sounds().playEffect("ui_end.mp3");
    ParticleSystem& comet = particles().addParticle("wancheng/ui_end.plist", windowCentre());
    comet.run(sequence(moveTo(kFlightSeconds, (*found)->getWindowPosition()), [&comet] { comet.finishAt(0); }));
    // The handle is tested again because the tool may be gone when the comet lands.
    after(kFlightSeconds, [tool = Handle(*found)] {
        if (tool) effects().addDuiGou(*tool);
    });
}

}  // namespace bonbon

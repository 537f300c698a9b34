/*
 * Opens and closes the edit panel of an item, and drags, turns and scales the item. A touch on the
 * item opens a closed panel and closes those of its siblings. While the panel is open, the press
 * is kept in clickNode, which decides what a move or the end of the touch does. Opening and
 * closing both go through play(), which drops the press and stops listening for a while.
 */
#include "kit/func.h"

#include <fmt/format.h>

#include "BaseView.h"
#include "DataManager.h"
#include "SoundManager.h"
#include "layout/SceneFile.h"
#include "story/EffectManager.h"

namespace bonbon {
namespace {

constexpr const char* kLook = "game_ui/csb/func.csb";
constexpr const char* kWhirr = "jiaoju.mp3";

struct Button {
    const char* name;
    float turn = 0;  // degrees a step, while it is held
};
constexpr Button kButtons[] = {{"ok"}, {"turn_left", -3}, {"turn_right", 3}, {"reduce"}, {"add"}};

constexpr float kTurnStepSeconds = 0.1f;
constexpr float kPressedScale = 1.1f;
constexpr float kResizeFactor = 1.1f;
constexpr float kSmallestToShrink = 0.5f;
constexpr float kLargestToGrow = 1.5f;
constexpr float kDeafSeconds = 1;
constexpr int kRestingZ = 0;
constexpr int kRaisedZ = 1;
constexpr int kDeafTag = 1;
constexpr int kTurnTag = 2;

}  // namespace

void func::init() {
    addChild(ReaderManager::getNodeFromStudio(kLook)).setName(kName);
    start_anim();
}

void func::onExit() {
    // Without this the looped sound would outlast the panel.
    if (hasAction(kTurnTag)) sounds().stopLoopEffect(kWhirr);
}

void func::start_anim() {
    isOpen = true;
    play("start_anim", 1);
}

void func::close(float speed) {
    isOpen = false;
    play("end_anim", speed);
    // play() has dropped the press, so the end of the touch would no longer stop a running turn.
    stopTurning();
}

void func::play(const std::string& animation, float speed) {
    Node& look = childOf(*this, kName);
    look.stopAllActions();
    look.run(timeline(kLook, {.animation = animation, .speed = speed}));

    // A finger that stays down for the whole second must not finish an old press.
    clickNode = nullptr;
    setListening(false);
    // A timer left from an earlier call would end the deaf time early: with calls at 0 and 0.6 s,
    // listening would return at 1 s instead of 1.6 s.
    stopActionsByTag(kDeafTag);
    after(
        kDeafSeconds, [this] { setListening(true); }, kDeafTag);
}

bool func::getIsClickNode(const Node* node, Vec2 point) {
    return BaseView::getIsClickNode(node, point);
}

bool func::getIsClickColor(const Node* node, const std::string& imageFile, Vec2 point) {
    return BaseView::getIsClickColor(node, imageFile, point);
}

bool func::onTouchBegan(const Touch& touch) {
    const bool onItem = getIsClickNode(&item(), touch.location);
    if (!isOpen) {
        if (onItem) openInsteadOfSiblings();
        return onItem;
    }

    clickNode = nullptr;
    if (pressButton(touch.location)) return true;
    if (onItem) {
        item().setZ(kRaisedZ);
        clickNode = item();
    } else {
        end_anim();
        item().setZ(kRestingZ);
    }
    return true;
}

void func::onTouchMoved(const Touch& touch) {
    if (!clickNode || clickNode->getName() != kDecoration) return;
    item().setWindowPosition(touch.location);
    const std::string picture = fmt::format("esw_1/hua/esw_huaye{}.png", gameState().getLastRoomBRELKAMO());
    // The place of the finger decides, not the outline of the item. throwAway() drops the press,
    // so further moves do nothing.
    if (!getIsClickColor(item().getParent(), picture, touch.location)) throwAway();
}

void func::onTouchEnded(const Touch&) {
    Node* button = std::exchange(clickNode, nullptr).get();
    if (!button || button == &item()) return;

    button->setScale(1);
    if (button->getName() == "ok") {
        confirm();
    } else if (button->getName() == "add") {
        resize(item().getScaleX() <= kLargestToGrow, kResizeFactor);
    } else if (button->getName() == "reduce") {
        resize(item().getScaleX() >= kSmallestToShrink, 1 / kResizeFactor);
    } else {
        stopTurning();
    }
}

void func::openInsteadOfSiblings() {
    item().setZ(kRaisedZ);
    for (const Node* sibling : item().getParent()->getChildren()) {
        // The cast gives null for a sibling without a panel. The loop also meets this item itself,
        // whose panel is still closed and so is left alone.
        auto* panel = dynamic_cast<func*>(sibling->getChildByName(kName));
        if (panel && panel->isOpen) panel->end_anim();
    }
    start_anim();
}

bool func::pressButton(Vec2 point) {
    for (const auto& [buttonName, turn] : kButtons) {
        Node& button = childOf(*this, buttonName);
        if (!getIsClickNode(&button, point)) continue;
        button.setScale(kPressedScale);
        clickNode = button;
        if (turn != 0) startTurning(turn);
        return true;
    }
    return false;
}

// The panel turns the other way, and so stays upright.
void func::startTurning(float degreesPerStep) {
    // At 3 degrees in 0.1 s the item turns 30 degrees a second.
    item().run(repeatForever(rotateBy(kTurnStepSeconds, degreesPerStep)), kTurnTag);
    run(repeatForever(rotateBy(kTurnStepSeconds, -degreesPerStep)), kTurnTag);
    sounds().playLoopEffect(kWhirr);
}

void func::stopTurning() {
    // The panel's own turn stands for the item's turn and the sound as well, since the three start
    // and stop together.
    if (!hasAction(kTurnTag)) return;
    item().stopActionsByTag(kTurnTag);
    stopActionsByTag(kTurnTag);
    sounds().stopLoopEffect(kWhirr);
}

// The caller checks the limit before the step, so the last step may pass it: from 1, growing gives
// 1.1, 1.21, 1.331, 1.464 and 1.611, and is then refused.
void func::resize(bool allowed, float factor) const {
    sounds().playEffect(allowed ? "dianji.mp3" : "unuse.mp3");
    if (allowed) item().setScale(item().getScaleX() * factor, item().getScaleY() * factor);
}

void func::confirm() {
    constexpr float kSwell = 1.05f;
    constexpr float kSwellSeconds = 0.25f;
    item().setZ(kRestingZ);
    end_anim();
    sounds().playEffect("queren.mp3");
    // The second factor undoes the first, so the item ends at the size it had.
    item().run(sequence(scaleBy(kSwellSeconds, kSwell), scaleBy(kSwellSeconds, 1 / kSwell)));
}

void func::throwAway() {
    constexpr float kFadeSeconds = 0.35f;
    remove_anim();
    effects().playToFlatToInit(item(), item().getScaleX(), item().getScaleY());
    // The panel is a child of the item and goes with it.
    item().run(sequence(fadeOut(kFadeSeconds), removeSelf()));
}

}  // namespace bonbon

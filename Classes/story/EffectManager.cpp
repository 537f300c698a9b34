/*
 * Starts animations on nodes and returns at once, without waiting for them to end. The looping
 * ones go on until someone stops the node's actions. Entrances and exits are measured from where
 * the node stands at the call, so starting one in the middle of another shifts its resting place.
 * Full-window covers go on the effect layer and remove themselves.
 */
#include "story/EffectManager.h"

#include "Layers.h"
#include "Motions.h"
#include "SoundManager.h"
#include "core/Random.h"
#include "story/ParManager.h"
#include "ui/LoadingBar.h"

namespace bonbon {
namespace {

constexpr float kPopSeconds = 0.5f;
constexpr float kRoleEaseRate = 5;

// A whole window towards that edge, in layout points.
Vec2 offsetTowards(ENTER_DIRECTOR side) {
    const Size window = windowInLayout();
    switch (side) {
        case ENTER_DIRECTOR::Left: return {-window.width, 0};
        case ENTER_DIRECTOR::Right: return {window.width, 0};
        case ENTER_DIRECTOR::Top: return {0, window.height};
        case ENTER_DIRECTOR::Bottom: return {0, -window.height};
    }
    // A value other than these four gives no offset, and OutRole then leaves the node where it is.
    return {};
}

void coverWindow(const char* picture, Opacity opacity, Action fades) {
    Sprite& cover = effectLayer().addChild(make<Sprite>(picture), EffectLayer::kCoverZ);
    cover.setPosition(windowCentre());
    stretchTo(cover, windowSize());
    cover.setOpacity(opacity);
    cover.run(sequence(std::move(fades), removeSelf()));
}

}  // namespace

void EffectManager::playBySmallToBig(Node& node, float scaleX, float scaleY) {
    node.setScale(0);
    node.run(easeBackOut(scaleTo(kPopSeconds, scaleX, scaleY)));
}

void EffectManager::playByBigToSmall(Node& node, float scaleX, float scaleY) {
    // Sets the starting size itself, so the shrinking does not depend on the scale the node had
    // before.
    node.setScale(scaleX, scaleY);
    node.run(easeBackIn(scaleTo(kPopSeconds, 0)));
}

void EffectManager::addToBigUI(Node& node) {
    node.stopAllActions();
    node.setVisible(true);
    playBySmallToBig(node);
}

void EffectManager::removeToBigUI(Node& node) {
    node.stopAllActions();
    // The scale is read after the actions have stopped, so a node caught while still growing
    // shrinks from the size it has reached.
    playByBigToSmall(node, node.getScaleX(), node.getScaleY());
}

void EffectManager::playToFlatToInit(Node& node, float scaleX, float scaleY) {
    node.stopAllActions();
    node.run(squash(scaleX, scaleY));
}

Action EffectManager::squash(float scaleX, float scaleY) {
    // At scale 1 this goes to 1.1 by 0.7, then 0.9 by 1.1, then back to 1 by 1, in 0.3 seconds
    // altogether.
    return sequence(scaleTo(0.1f, scaleX * 1.1f, scaleY * 0.7f), scaleTo(0.1f, scaleX * 0.9f, scaleY * 1.1f),
                    scaleTo(0.1f, scaleX, scaleY));
}

void EffectManager::addToolEffect(Node& node) {
    sounds().playAddTool();
    // Must be read before the node is moved out, as it is the place to which it returns.
    const Vec2 home = node.getPosition();
    const bool fromRight = node.getWindowPosition().x >= windowCentre().x;
    node.setVisible(true);
    node.moveBy({fromRight ? windowSize().width : -windowSize().width, 0});
    // The shaking starts only on arrival and then goes on without end.
    node.run(sequence(easeBackOut(moveTo(0.8f, home)), [this, &node] { playShake(node); }));
}

void EffectManager::removeToolEffect(Node& node) {
    const bool toRight = node.getX() >= kLayoutSize.centre().x;
    // The node stays hidden outside the layout; it is not put back as in OutRole.
    node.run(sequence(easeBackOut(moveBy(1, {toRight ? kLayoutSize.width : -kLayoutSize.width, 0})), hide()));
}

void EffectManager::EnterRole(Node& node, ENTER_DIRECTOR side, float seconds) {
    const Vec2 away = offsetTowards(side);
    node.setVisible(true);
    node.moveBy(away);
    // Undoes exactly the shift above, so the node ends where it stood before the call.
    node.run(easeOut(kRoleEaseRate, moveBy(seconds, -away)));
}

void EffectManager::OutRole(Node& node, ENTER_DIRECTOR side, float seconds) {
    const Vec2 away = offsetTowards(side);
    node.setVisible(true);
    if (away == Vec2{}) return;
    // After the exit, a move of no duration puts the node back in its place, where it is then
    // hidden. EnterRole can thus bring it in again from the same spot.
    node.run(sequence(easeOut(kRoleEaseRate, moveBy(seconds, away)), moveBy(0, -away), hide()));
}

void EffectManager::addDuiGou(Node& node) {
    Sprite& tick = node.add<Sprite>("duigou.png");
    tick.setName("duigou");
    tick.setAnchor({0.5f, 0});
    tick.setPosition(node.getContentSize().at({0.5f, 0}));
    // Cancels the node's own scale: on a node at 0.5 the tick gets 2 and appears at its natural
    // size. The node's scale must not be zero on either axis.
    tick.setScale(1 / node.getScaleX(), 1 / node.getScaleY());
    playToFlatToInit(tick, tick.getScaleX(), tick.getScaleY());
    particles().addWanChengXiaoParticle(node, false);
}

void EffectManager::shakeNode(Node& node) {
    sounds().playTimeEffect("unuse.mp3", 0.3f);
    // The steps 8, -16 and 8 add up to zero, so each of the three rounds ends where it began,
    // after 0.1 seconds.
    const Action shake = repeat(3, sequence(moveBy(0.025f, {8, 0}), moveBy(0.05f, {-16, 0}), moveBy(0.025f, {8, 0})));
    node.run(shake);

    if (!node.getParent()) return;
    for (Node* sibling : node.getParent()->getChildren()) {
        // Only the first other sibling with the same tag shakes along.
        if (sibling != &node && sibling->getTag() == node.getTag()) return sibling->run(shake);
    }
}

void EffectManager::addPinTu(Node& node) {
    // Growing by 1.2 and then by 1 / 1.2 restores the scale, and the turn ends on a full circle.
    // The whole takes 1.3 seconds.
    node.run(sequence(scaleBy(0.5f, 1.2f), delay(0.2f),
                      spawn(scaleBy(0.6f, 1 / 1.2f), sequence(rotateTo(0.3f, 180), rotateTo(0.3f, 360)))));
}

void EffectManager::addZhaYan(Node& closedEyes) {
    // Not the same for everyone, or two characters would blink in step.
    const float openSeconds = 2.5f + static_cast<float>(randomBelow(3)) / 10;
    closedEyes.setVisible(false);
    // The node is the picture of the closed eyes, so it is hidden for 2.5, 2.6 or 2.7 seconds and
    // shown for a tenth.
    closedEyes.run(repeatForever(hide(), delay(openSeconds), show(), delay(0.1f)));
}

void EffectManager::playShanShuo(Node& node) {
    // Visibility serves as the guard against a second loop, so the node must be hidden for the
    // flashing to start.
    if (node.isVisible()) return;
    node.setVisible(true);
    node.setOpacity(0);
    node.run(repeatForever(fadeTo(0.75f, 200), fadeTo(0.75f, 100)));
}

void EffectManager::playShake(Node& node) {
    node.run(repeatForever(rotateTo(0.5f, -15), rotateTo(0.5f, 15)));
}

void EffectManager::playJump(Node& node) {
    // The landing place is fixed at the call; a node moved later is drawn back to it by the next
    // jump.
    node.run(repeatForever(jumpTo(0.5f, node.getPosition(), 50)));
}

void EffectManager::playShouJi(Node& node) {
    // The turns 10, -20 and 10 cancel out, so the angle does not drift. A round lasts one second
    // with its pause.
    node.run(repeatForever(rotateBy(0.2f, 10), rotateBy(0.2f, -20), rotateBy(0.2f, 10), delay(0.4f)));
}

void EffectManager::addPrintScreen() {
    constexpr Opacity kDim = 100;
    sounds().playEffect("printscreen/xiangji.mp3");
    coverWindow("printscreen/effect.png", kDim, repeat(2, sequence(fadeIn(0.05f), fadeTo(0.05f, kDim))));
}

void EffectManager::addZhuanChang() {
    // The window is fully covered from 0.5 to 1.5 seconds after the call.
    coverWindow("hei.png", 0, sequence(fadeIn(0.5f), delay(1), fadeOut(0.5f)));
}

Sprite& EffectManager::getNewSprite(Sprite& sprite) {
    // The twin takes over the picture, position and scale, and nothing else. If the original has
    // no parent, the twin gets none either.
    Sprite& twin = make<Sprite>(sprite.getTexture());
    twin.setPosition(sprite.getPosition());
    twin.setScale(sprite.getScaleX(), sprite.getScaleY());
    if (sprite.getParent()) sprite.getParent()->addChild(twin);
    return twin;
}

Vec2 EffectManager::getNodeVec2(const Node& node, const Node& other) {
    return GameHelper::getNodeVecFromAnotherNode(node, other, true);
}

void EffectManager::percentTo(LoadingBar& bar, float target, float seconds) {
    constexpr float kStep = 0.1f;
    // Counts whole steps of 0.1 seconds, so half a second gives 5. A time too short for one step
    // sets the target at once, which also avoids dividing by zero below.
    const auto steps = static_cast<int>(toTicks(seconds) / toTicks(kStep));
    if (steps == 0) return bar.setPercent(target);

    const float change = (target - bar.getPercent()) / static_cast<float>(steps);
    // From 20 to 70 in 5 steps the bar gains 10 each time, the first at once. Each step adds to
    // the current value, so setting the bar meanwhile shifts where it ends.
    bar.run(repeat(steps, sequence([&bar, change] { bar.setPercent(bar.getPercent() + change); }, delay(kStep))));
}

}  // namespace bonbon

/*
 * Creates the animated hint hands on the effect layer and finds them again by name and tag,
 * keeping no pointers to them. Each kind has its own name, so removing one kind leaves the others.
 * Positions are worked out once, in window coordinates, so a hand does not follow a target that
 * moves later. For the several tapping hands, a registry links the hand's tag to a key made from
 * its target.
 */
#include "kit/HeadManager.h"

#include "Layers.h"
#include "Motions.h"

namespace bonbon {
namespace {

struct Hand {
    const char* name;
    const char* picture;
    // A fraction of the picture's size, used as the anchor, so that placing the hand places its
    // fingertip.
    Vec2 fingertip;
};

constexpr Hand kTapping{"click_head", "head_click1.png", {0.25f, 0.7f}};
constexpr Hand kOneOfSeveral{"click_heads", kTapping.picture, kTapping.fingertip};
constexpr Hand kGliding{"move_head", "head_move.png", {0, 1}};
constexpr Hand kCircling{"circle_head", kGliding.picture, kGliding.fingertip};
constexpr Hand kGuide{"tishiquan_head", "head_guide.png", kMiddle};

constexpr float kGuideReach = 50;
constexpr float kGuideSeconds = 0.8f;

Sprite& addHand(const Hand& kind, Vec2 windowPoint, int tag = kNoTag) {
    Sprite& hand = effectLayer().addChild(make<Sprite>(kind.picture), EffectLayer::kHandZ);
    hand.setName(kind.name);
    hand.setTag(tag);
    hand.setAnchor(kind.fingertip);
    hand.setScale(smallScale());
    hand.setPosition(windowPoint);
    return hand;
}

std::vector<Node*> handsOf(const Hand& kind) {
    return childrenNamed(effectLayer(), kind.name);
}

Action tapping() {
    return repeatForever(animate(0.3f, {kTapping.picture, "head_click2.png"}));
}

// Every leg takes the same time whatever its length, so distant points are crossed faster.
Action walk(const std::vector<Vec2>& points, float secondsEach) {
    std::vector<Action> legs;
    for (const Vec2 point : points) legs.push_back(moveTo(secondsEach, point));
    return sequence(std::move(legs));
}

// The window point at an offset, in the parent's units, from the node's position.
Vec2 besidePosition(const Node& node, Vec2 offset) {
    const Vec2 point = node.getPosition() + offset;
    return node.getParent() ? node.getParent()->toWindow(point) : point;
}

Vec2 pointOn(const Node& target, HEADPOSITION position) {
    // Anchor and Above keep this value, which makes the offset below zero.
    Vec2 fraction = target.getAnchor();
    if (position == HEADPOSITION::BottomLeft) fraction = {0, 0};
    if (position == HEADPOSITION::RightMiddle) fraction = {1, 0.5f};
    if (position == HEADPOSITION::Centre) fraction = kMiddle;

    // For a target of 200 by 100 anchored in its middle, RightMiddle gives (0.5, 0) and so an
    // offset of (100, 0); at scale 0.5 that becomes (50, 0).
    const Vec2 offset = target.getContentSize().at(fraction - target.getAnchor());
    return besidePosition(target, {offset.x * target.getScaleX(), offset.y * target.getScaleY()});
}

std::string keyOf(const Node& target) {
    // The name "cup" with tag 3 gives "cup3". Targets that share both name and tag share their
    // hands on removal.
    return target.getName() + std::to_string(target.getTag());
}

}  // namespace

void HeadManager::removeSingleHands() {
    removeClickHead();
    removeMoveHead();
    removeGuideHead();
}

void HeadManager::addClickHead(const Node& target, HEADPOSITION position) {
    removeSingleHands();
    addHand(kTapping, pointOn(target, position)).run(tapping());
}

void HeadManager::removeClickHead() {
    effectLayer().removeChildByName(kTapping.name);
}

void HeadManager::addMoveHead(Vec2 from, Vec2 to) {
    removeSingleHands();
    // The move of zero seconds jumps back to the start before the next glide.
    addHand(kGliding, from).run(repeatForever(easeExponentialOut(moveTo(3, to)), moveTo(0, from)));
}

void HeadManager::addMoveHead(const std::vector<Vec2>& points) {
    // An empty path leaves the present hand alone, and front() below needs at least one point.
    if (points.empty()) return;
    removeMoveHead();
    // The first leg leads to where the hand already stands, so it rests there for 0.3 seconds; on
    // later rounds that leg brings it back from the last point.
    addHand(kGliding, points.front()).run(repeatForever(walk(points, 0.3f)));
}

void HeadManager::setMoveHeadVisible(bool visible) {
    for (Node* hand : handsOf(kGliding)) hand->setVisible(visible);
}

void HeadManager::removeMoveHead() {
    effectLayer().removeChildByName(kGliding.name);
}

void HeadManager::addClickHeads(const Node& target, HEADPOSITION position) {
    // Removing one target's hands leaves its entries in the registry, so the size keeps growing
    // and gives no number twice until a full removal clears hands and registry together.
    const auto id = static_cast<int>(registry.size());
    registry.emplace(id, keyOf(target));
    addHand(kOneOfSeveral, pointOn(target, position), id).run(tapping());
}

void HeadManager::removeClickHeads(const Node* target) {
    if (!target) registry.clear();
    for (Node* hand : handsOf(kOneOfSeveral)) {
        const auto entry = registry.find(hand->getTag());
        // With a null target the registry is already empty, so the first test alone has to take
        // every hand.
        if (!target || (entry != registry.end() && entry->second == keyOf(*target))) hand->removeFromParent();
    }
}

void HeadManager::addCircleHead(const Node& target) {
    // Anticlockwise, ending at the top, in fractions of the target's size.
    constexpr Vec2 kRound[] = {{-0.25f, 0.25f}, {-0.5f, 0}, {-0.25f, -0.25f}, {0, -0.5f},
                               {0.25f, -0.25f}, {0.5f, 0},  {0.25f, 0.25f},   {0, 0.5f}};
    std::vector<Vec2> points;
    for (const Vec2 fraction : kRound) points.push_back(besidePosition(target, target.getContentSize().at(fraction)));
    // Starting at the top, the last point, lets the loop close without a jump; a round takes 8 *
    // 0.1 = 0.8 seconds.
    addHand(kCircling, points.back()).run(repeatForever(walk(points, 0.1f)));
}

void HeadManager::removeCircleHead() {
    effectLayer().removeChildByName(kCircling.name);
}

void HeadManager::addGuideHead(const Node& target, HEADPOSITION position) {
    // The hand carries the target's tag, which is how removeGuideHead finds it. For positions
    // other than the two below it stays still.
    Sprite& hand = addHand(kGuide, target.getWindowPosition(), target.getTag());
    const bool above = position == HEADPOSITION::Above;
    if (!above && position != HEADPOSITION::BottomLeft) return;

    hand.setAnchor({0.5f, 0});
    hand.setRotation(above ? 180 : 0);
    hand.run(hop(kGuideSeconds, above ? -kGuideReach : kGuideReach));
}

void HeadManager::addGuideHeadWithRotate(const Node& target, float angle) {
    Sprite& hand = addHand(kGuide, target.getWindowPosition(), target.getTag());
    hand.setRotation(angle);
    // The bob follows the hand's own direction: angle 0 moves it by (0, 50), and 90 by (50, 0).
    hand.run(bob(kGuideSeconds / 2, Vec2{std::sin(toRadians(angle)), std::cos(toRadians(angle))} * kGuideReach));
}

void HeadManager::removeGuideHead(const Node& target) {
    for (Node* hand : handsOf(kGuide)) {
        // Only the first hand with this tag goes; a second one for the same target would need
        // another call.
        if (hand->getTag() == target.getTag()) return hand->removeFromParent();
    }
}

void HeadManager::removeGuideHead() {
    for (Node* hand : handsOf(kGuide)) hand->removeFromParent();
}

}  // namespace bonbon

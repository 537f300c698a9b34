/*
 * Builds and moves one swimmer. create_fish() makes a free one that rises into view and becomes
 * catchable, take() withdraws it from swimming, and hide_fish() sinks and removes it;
 * create_zhengzha_fish() makes a struggling copy instead. The node's name holds its state, its tag
 * decides speed and danger, and its looping picture is a child that is mirrored to show the
 * heading.
 */
#include "game/fishing/BRELKAMOFishNode.h"

#include <fmt/core.h>

#include "GameHelper.h"
#include "ReaderManager.h"
#include "core/Random.h"

namespace bonbon {
namespace {

constexpr const char* kPicture = "yu_node";
constexpr Vec2 kRise{0, 20};
constexpr float kRiseSeconds = 0.5f;

// Points a frame.
constexpr float kSpeed = 1;
constexpr float kDangerousSpeed = 0.5f;
constexpr float kMiddleToNose = 40;

}  // namespace

void BRELKAMOFishNode::create_fish(int number) {
    setTag(number);
    setName(kSwimming);
    Node& body = addPicture(fmt::format("c_csb/yu_{}.csb", number));
    head(randomBelow(2) == 0 ? Direction::Left : Direction::Right);

    body.moveBy(-kRise);
    // Not catchable until the half second of rising is over.
    body.run(sequence(engine::moveBy(kRiseSeconds, kRise), [this] { catchable = true; }));
    for (Node* part : body.getChildren()) {
        part->setOpacity(0);
        part->run(fadeIn(kRiseSeconds));
    }
}

void BRELKAMOFishNode::create_zhengzha_fish(int number) {
    setTag(number);
    setName(kStruggling);
    addPicture(fmt::format("c_csb/yu_{}_z.csb", number));
}

void BRELKAMOFishNode::hide_fish() {
    catchable = false;
    picture().run(engine::moveBy(kRiseSeconds, -kRise));
    for (Node* part : picture().getChildren()) part->run(fadeOut(kRiseSeconds));
    run(sequence(delay(kRiseSeconds), removeSelf()));
}

void BRELKAMOFishNode::swim() {
    const float ahead = headsRight() ? 1 : -1;
    const float nose = toWindow({ahead * kMiddleToNose, 0}).x;
    moveBy({ahead * (isDangerous() ? kDangerousSpeed : kSpeed), 0});

    const bool atEdge = headsRight() ? nose >= windowSize().width : nose <= 0;
    // Dangerous swimmers pass the edge and swim on out of the window.
    if (atEdge && !isDangerous()) head(headsRight() ? Direction::Left : Direction::Right);
}

void BRELKAMOFishNode::take() {
    // The new name makes isSwimming() false, so the level neither moves it nor offers it to
    // another cast.
    setName(kTaken);
    stopAllActions();
}

Node& BRELKAMOFishNode::addPicture(const std::string& file) {
    Node& body = addChild(ReaderManager::playLooping(file));
    body.setName(kPicture);
    return body;
}

Node& BRELKAMOFishNode::picture() const {
    return childOf(*this, kPicture);
}

void BRELKAMOFishNode::head(Direction way) {
    direction = way;
    // Swimmers are drawn heading left.
    picture().setScaleX(headsRight() ? -1 : 1);
}

}  // namespace bonbon

/*
 * Draws one candy, swaps its picture by type and plays its exit. The sprite named in init() is the
 * one that the other methods reach through picture(), and the exit ends with the node removing
 * itself.
 */
#include "game/volcano/BRELKAMOHuoShanNode.h"

#include <fmt/core.h>

#include "Layers.h"
#include "story/ParManager.h"

namespace bonbon {
namespace {

std::string pictureOf(int type) {
    return fmt::format("lv4/c_tangguo_{}.png", type);
}

Action shake() {
    std::vector<Action> jerks;
    for (const float distance : {1, -6, 6, -6, 6}) jerks.push_back(moveBy(0.05f, {distance, 0}));
    return sequence(std::move(jerks));
}

}  // namespace

void BRELKAMOHuoShanNode::init() {
    // Only a first picture: type is still kEmpty until setType() is called.
    add<Sprite>(pictureOf(1)).setName("shuiguo");
}

void BRELKAMOHuoShanNode::setType(int value) {
    type = value;
    picture().setPicture(pictureOf(type));
}

void BRELKAMOHuoShanNode::remove() {
    constexpr float kSpinSeconds = 0.25f;
    // Set at once, though the node stays for another 1.5 s: 1 s of waiting, 0.25 s of shaking and
    // 0.25 s of spinning.
    leaving = true;
    picture().run(sequence(
        delay(1), shake(), [this] { sendSnowflake(); }, spawn(scaleTo(kSpinSeconds, 0), rotateBy(kSpinSeconds, 360)),
        [this] { removeFromParent(); }));
}

void BRELKAMOHuoShanNode::sendSnowflake() const {
    constexpr float kFlightSeconds = 0.5f;
    const Node* level = mainLayer().getUINode();
    // Without a level layout there is no crater to fly to; the candy still goes.
    if (!level) return;

    ParticleSystem& snowflake = particles().addParticle("Tessendrall/xuehua.plist", picture());
    snowflake.finishAt(kFlightSeconds);
    snowflake.run(moveTo(kFlightSeconds, childOf(*level, "xuehua_par_end_pos").getWindowPosition()));
}

bool BRELKAMOHuoShanNode::getIsClicked(const Touch& touch) const {
    const Vec2 point = picture().toLocal(touch.location);
    return std::abs(point.x) < kCellSize.width && std::abs(point.y) < kCellSize.height;
}

}  // namespace bonbon

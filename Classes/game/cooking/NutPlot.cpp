/*
 * Takes one planting spot from seed to fruit: sow leads to sprout, and water leads to growTree,
 * each through a timer on the spot's node. Between these the child has to tap, and opacity tells
 * whether a node can be tapped: fully opaque means ready, while kBusy or a fade in progress makes
 * the lookup return null. The fruit node starts with its seed's tag and takes the spot's tag once
 * its tree grows.
 */
#include "game/cooking/NutPlot.h"

#include <fmt/format.h>

#include "Layers.h"
#include "Motions.h"
#include "SoundManager.h"
#include "game/cooking/Recipe.h"
#include "kit/HeadManager.h"
#include "story/EffectManager.h"
#include "story/ParManager.h"

namespace bonbon {
namespace {

// Moments of the sowing's timeline.
constexpr float kSeedsFallAt = 5.0f / 3;
// Closing takes 0.3 seconds, so the mound is done at 2.5, half a second before the sprout appears.
constexpr float kPitClosesAt = 2.2f;
constexpr float kSowingSeconds = 3.0f;

constexpr float kWateringSeconds = 2.5f;
constexpr float kGrowingSeconds = 3.0f;
constexpr int kWateringCanZ = 666;
constexpr const char* kWaterSound = "Tessendrall/daoshui_mofa.mp3";

// The three spots are sown together, and should sound like one.
void playForAllSpots(const std::string& file) {
    sounds().playTimeEffect(file, 0.3f);
}

// The callers run this on the node that it captures, so the reference is still good when the hand
// is added.
Action pointAt(Node& self) {
    return [&self] { hands().addClickHeads(self); };
}

// A missing node passes through as null, and so does one that is still fading or marked busy.
Node* ifOpaque(Node* node) {
    return node && node->getOpacity() == kOpaque ? node : nullptr;
}

void playWateringCan(const Node& pit) {
    Node& can = effectLayer().addChild(ReaderManager::playOnce("c_csb/lv_1_daoshui_anim.csb"), kWateringCanZ);
    can.setWindowPosition(pit.getWindowPosition());
    // The effect layer is not scaled to the window, as the field is.
    can.setScale(smallScale());

    const auto startWater = [&can] {
        particles().addPassingParticle("Tessendrall/particle_huasa.plist", childOf(can, "shui_par_pos"), 1.0f);
        sounds().playLoopEffect(kWaterSound);
    };
    const auto stopWater = [] { sounds().stopLoopEffect(kWaterSound); };
    // Water runs from 1 to 2 seconds, and the can goes at 2.5, which is kWateringSeconds, the
    // moment the tree starts to grow. The sound is stopped while the can still exists, as the
    // whole sequence runs on it.
    can.run(sequence(delay(1.0f), startWater, delay(1.0f), stopWater, delay(0.5f), removeSelf()));
}

}  // namespace

void NutPlot::clear() const {
    for (const char* name : {"dashu", "yezi", "zhongzi_state", "queshui_icon"}) part(name).setVisible(false);
    hideChildren(fruits());
    // Hint hands know their targets by name and tag.
    waterIcon().setTag(spot.getTag());
}

void NutPlot::sow(int seedId) const {
    Node& sowing = pit().addChild(ReaderManager::playOnce("c_csb/lv_1_dao_jianguo_anim.csb"));
    sowing.setPosition(pit().getContentSize().centre());
    for (Node* each : childOf(sowing, "jianguo_sy_root").getChildren()) {
        required<Sprite>(each, "seed bag").setPicture(fmt::format("c_lv1/jianguo/zhongzidai/c_jianguo_{}.png", seedId));
    }
    sowing.after(kSeedsFallAt, [] { playForAllSpots("Tessendrall/sazhongzi.mp3"); });
    sowing.run(sequence(delay(kSowingSeconds), removeSelf()));

    part("tudui").run(sequence(delay(kPitClosesAt), easeBackOut(scaleTo(0.3f, 1))));
    // The view is copied into the timer, since the caller's NutPlot may be a temporary; the timer
    // itself belongs to the spot's node.
    spot.after(kSowingSeconds, [*this, seedId] { sprout(seedId); });
}

void NutPlot::sprout(int seedId) const {
    playForAllSpots("Tessendrall/zhiwushengzhang.mp3");
    particles().addNodeParticle("Tessendrall/zhiwushengzhang.plist", part("zhiwu_par_pos"));

    seedling().setPicture(floatingPicture(CookingStep::kNuts, seedId));
    Node& icon = waterIcon();
    for (Node* each : {static_cast<Node*>(&seedling()), &icon}) {
        each->setVisible(true);
        each->setScale(0);
    }
    // The icon is already visible here, though scaled to 0. Marking it busy keeps thirstyIcon null
    // for the 3 seconds in which the seedling grows.
    icon.setOpacity(kBusy);

    seedling().run(easeIn(4, scaleTo(kGrowingSeconds, 1)));
    icon.after(kGrowingSeconds, [&icon] {
        icon.setOpacity(kOpaque);
        icon.run(pulse(0.75f, 1.05f, 0.95f));
        icon.run(sequence(delay(0.75f), pointAt(icon)));
    });
}

Node* NutPlot::thirstyIcon() const {
    return ifOpaque(&waterIcon());
}

void NutPlot::water(int seedId) const {
    Node& icon = waterIcon();
    hands().removeClickHeads(&icon);
    // Set before the can comes, so a second tap finds no thirsty icon and cannot start another
    // watering.
    icon.setOpacity(kBusy);
    // Ends the endless pulse, which would otherwise go on changing the scale while the icon
    // shrinks. It must come before the shrinking effect, or it would stop that too.
    icon.stopAllActions();
    effects().playByBigToSmall(icon);
    sounds().playClickTool();

    playWateringCan(pit());
    spot.after(kWateringSeconds, [*this, seedId] { growTree(seedId); });
}

void NutPlot::growTree(int seedId) const {
    // Must be looked up before the tag changes below. For seed 5 on spot 2, the fruit tagged 5 is
    // kept, the others are removed, and it is tagged 2 from then on.
    Node& fruit = childTagged(fruits(), seedId);
    for (Node* other : fruits().getChildren()) {
        if (other != &fruit) other->removeFromParent();
    }
    fruit.setTag(spot.getTag());

    seedling().run(fadeOut(1.0f));
    for (Node* each : {&fruit, &part("yezi"), &part("dashu")}) {
        each->setVisible(true);
        each->setOpacity(0);
        each->run(fadeIn(kGrowingSeconds));
    }
    fruit.run(sequence(delay(kGrowingSeconds), pointAt(fruit)));

    particles().addParticle("Tessendrall/zhiwuchengzhang2.plist", part("par_1")).finishAt(1.0f);
    sounds().playEffect("Tessendrall/zhiwushenhgchang.mp3");
}

Node* NutPlot::ripeFruit() const {
    // The count tells whether the tree has grown. Before that the fruits carry seed numbers, so
    // looking for spot 2's tag would find the fruit of seed 2. The fade-in then keeps the result
    // null until the fruit is fully opaque.
    return fruits().getChildCount() == 1 ? ifOpaque(fruits().getChildByTag(spot.getTag())) : nullptr;
}

void NutPlot::pickFruit() const {
    Node& fruit = childTagged(fruits(), spot.getTag());
    // From here ripeFruit returns null, so the same fruit cannot be picked twice while it fades.
    fruit.setOpacity(kBusy);
    hands().removeClickHeads(&fruit);
    fruit.run(fadeOut(0.5f));
}

}  // namespace bonbon

/*
 * Runs a drag step: onPress() picks up a plant, onDragOver() tests where it was let go, and
 * putInBox() shows it in the next compartment. placedCount both picks that compartment and ends
 * the step when the box is full.
 */
#include "game/cooking/BRELKAMOZhiZuoPeiLiaoView.h"

#include "SoundManager.h"
#include "kit/HeadManager.h"
#include "story/EffectManager.h"
#include "story/ParManager.h"

namespace bonbon {
namespace {

constexpr const char* kPlant = "zhiwu";

Action wiggle() {
    constexpr float kSwingSeconds = 0.33f;
    // The turns of -15, 30 and -15 degrees add up to zero, so the sprite ends at the angle it
    // started from.
    return sequence(rotateBy(kSwingSeconds, -15), rotateBy(kSwingSeconds, 30), rotateBy(kSwingSeconds, -15));
}

}  // namespace

void BRELKAMOZhiZuoPeiLiaoView::onRun() {
    loadBackground("c_csb/c_lv1_peiliao_bg.csb", ALIGNTYPE::BottomCentre, SCALETYPE::Small, kBackdropZ);
    loadUI("c_csb/c_lv1_peiliao.csb", ALIGNTYPE::BottomCentre);
    hideChildren(box());

    after(kFadeInSeconds, [this] {
        addOrderBox().do_enter();
        touchEnabled = true;
        hands().addMoveHead(child(kPlant, firstOrdered()), box());
    });
}

void BRELKAMOZhiZuoPeiLiaoView::onPress(const Touch& touch) {
    dragFirstHit(touch, childrenNamed(child("zhiwu_root"), kPlant));
}

void BRELKAMOZhiZuoPeiLiaoView::onDragOver(Node& plant, Vec2 dropPoint) {
    // A miss leaves before acceptDrop() and keeps the hint hand on screen.
    if (!getIsClickNode(&box(), dropPoint)) return;
    hands().removeMoveHead();
    putInBox(plant.getTag());
    acceptDrop();

    if (placedCount < kIngredientsPerStep) return;
    closeOrderBox();
    touchEnabled = false;
    after(1.5f, [this] { finish(); });
}

void BRELKAMOZhiZuoPeiLiaoView::putInBox(int id) {
    Sprite& compartment = childTagged<Sprite>(box(), ++placedCount);
    // Any plant fills a compartment, but the particles appear just when do_reshow() returns true
    // for it.
    if (orderBox().do_reshow(id)) particles().addWanChengXiaoParticle(compartment, true);

    compartment.setVisible(true);
    compartment.setPicture(ingredientPicture(CookingStep::kPlants, id));
    effects().playBySmallToBig(compartment, compartment.getScaleX(), compartment.getScaleY());
    sounds().playClickToolDouDou();
    compartment.run(sequence(delay(0.5f), wiggle()));
}

}  // namespace bonbon

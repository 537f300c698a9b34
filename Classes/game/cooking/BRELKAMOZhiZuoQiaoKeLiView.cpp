/*
 * Runs a drag step: the plate slides in, onPress() picks up a chocolate, and onDragOver() puts it
 * on the plate's next free place. placedCount picks that place and ends the step when all are
 * taken.
 */
#include "game/cooking/BRELKAMOZhiZuoQiaoKeLiView.h"

#include "SoundManager.h"
#include "kit/HeadManager.h"
#include "services/SDKManager.h"
#include "story/EffectManager.h"

namespace bonbon {
namespace {

constexpr const char* kPiece = "qiaokeli";
constexpr float kPlateDiameter = 180;
constexpr float kHopHeight = 50;

}  // namespace

void BRELKAMOZhiZuoQiaoKeLiView::onRun() {
    // The level asks for the banner again when this step is over.
    sdk().hideBanner();
    loadBackground("c_csb/c_lv1_qiaokeli_bj.csb", ALIGNTYPE::BottomCentre, SCALETYPE::Big, kBackdropZ);
    loadUI("c_csb/c_lv1_qiaokeli.csb", ALIGNTYPE::BottomCentre);
    plate().setVisible(false);
    // The places are hidden apart from the plate, so they stay empty when it comes in;
    // putOnPlate() shows them one by one.
    hideChildren(plate());

    after(kFadeInSeconds, [this] { bringPlate(); });
}

void BRELKAMOZhiZuoQiaoKeLiView::bringPlate() {
    addOrderBox().do_enter();
    effects().EnterRole(plate(), ENTER_DIRECTOR::Bottom, 0.75f);
    // Touch and the hint hand wait until the plate's 0.75-second entry is over.
    after(1.0f, [this] {
        touchEnabled = true;
        hands().addMoveHead(child(kPiece, firstOrdered()), plate());
    });
}

void BRELKAMOZhiZuoQiaoKeLiView::onPress(const Touch& touch) {
    dragFirstHit(touch, childrenNamed(child("qiaokeli_root"), kPiece));
}

void BRELKAMOZhiZuoQiaoKeLiView::onDragOver(Node& piece, Vec2 dropPoint) {
    // The hint hand goes at the first drop, even one that misses the plate.
    hands().removeMoveHead();
    if (!getIsClickNodeCircle(&plate(), dropPoint, kPlateDiameter)) return;
    orderBox().do_reshow(piece.getTag());
    putOnPlate(piece.getTag());
    acceptDrop();

    if (placedCount < kIngredientsPerStep) return;
    touchEnabled = false;
    after(0.75f, [this] {
        closeOrderBox();
        finish();
    });
}

void BRELKAMOZhiZuoQiaoKeLiView::putOnPlate(int id) {
    Sprite& place = childTagged<Sprite>(plate(), ++placedCount);
    place.setVisible(true);
    place.setPicture(ingredientPicture(CookingStep::kChocolate, id));
    effects().playBySmallToBig(place);
    sounds().playClickToolDouDou();
    // The empty offset makes the piece hop 50 up and land where it stood.
    place.run(jumpBy(0.5f, {}, kHopHeight));
}

}  // namespace bonbon

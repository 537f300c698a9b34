/*
 * Shows a small button and the popup it opens, whose switch is read from the settings on opening
 * and written back on each tap.
 */
#include "services/KeFuView.h"

#include "Layers.h"
#include "io/Settings.h"
#include "story/EffectManager.h"

namespace bonbon {
namespace {

constexpr float kButtonScale = 0.7f;

}  // namespace

void KeFuBtnView::onRun() {
    loadUI("kefu/kefu_heng_btn.csb", ALIGNTYPE::TopRight);
    child("kefu").setScale(kButtonScale);
}

bool KeFuBtnView::onTouchBegan(const Touch& touch) {
    return pressFirstHit(touch, {&child("kefu")});
}

void KeFuBtnView::onTouchEnded(const Touch&) {
    // Both scales are the button's own 0.7, so the bounce does not end at full size.
    effects().playToFlatToInit(child("kefu"), kButtonScale, kButtonScale);
    uiLayer().addSUINode(make<KeFuView>());
}

void KeFuView::onRun() {
    addGrayLayer();
    loadUI("kefu/kefu_heng.csb");
    showSwitch(*this, settings().getBool(kAuthorityKey));
}

void KeFuView::showSwitch(const BaseView& view, bool authorized) {
    view.child("btn_agree").setVisible(!authorized);
    view.child("btn_disagree").setVisible(authorized);
}

bool KeFuView::onTouchBegan(const Touch& touch) {
    if (pressFirstHit(touch, {&child("close")})) return true;

    // The picture that was hit gives the new value: btn_agree saves true, btn_disagree false, and
    // a touch elsewhere changes nothing.
    const bool authorized = hits(touch, child("btn_agree"));
    if (authorized || hits(touch, child("btn_disagree"))) {
        settings().setBool(kAuthorityKey, authorized);
        showSwitch(*this, authorized);
    }
    return true;
}

void KeFuView::onTouchEnded(const Touch&) {
    // The switch is tested with hits and not pressed, so flipping it leaves the popup open.
    if (getClickNode()) removeSUINode(*this);
}

}  // namespace bonbon

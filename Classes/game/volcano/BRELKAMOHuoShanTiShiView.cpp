/*
 * Shows the tip and lets the player close it. Timed steps in onRun() first accept touches, then
 * offer the button; a press on it plays the farewell and sends kClosed through closeTip().
 */
#include "game/volcano/BRELKAMOHuoShanTiShiView.h"

#include "LanguageManager.h"
#include "Motions.h"
#include "SoundManager.h"
#include "story/EffectManager.h"
#include "story/ParManager.h"
#include "ui/Label.h"

namespace bonbon {

void BRELKAMOHuoShanTiShiView::onRun() {
    constexpr const char* kLayout = "c_csb/c_lv4_tishikuang.csb";
    openTip(kLayout);
    getUINode()->run(ReaderManager::getActionFromStudio(kLayout, true), ReaderManager::kTimelineTag);
    child<Label>("text").setString(textOf("4_1"));
    child("close").setVisible(false);
    // Touches count from 0.5 s on, and the button appears at 1.25 s.
    run(sequence(
        delay(0.5f), [this] { touchEnabled = true; }, delay(0.75f), [this] { offerButton(); }));
}

void BRELKAMOHuoShanTiShiView::offerButton() {
    Node& close = child("close");
    particles().addChuXianParticle(close);
    close.setVisible(true);
    close.setScale(0);
    close.run(pulse(0.75f, 1.05f, 0.95f));
}

bool BRELKAMOHuoShanTiShiView::onTouchBegan(const Touch& touch) {
    Node& close = child("close");
    if (touchEnabled && hits(touch, close)) {
        // The pulse also drives the scale, so it must stop before the button shrinks.
        close.stopAllActions();
        effects().playByBigToSmall(close, close.getScaleX(), close.getScaleY());
        sounds().playEffect("tanjinkuang.mp3");
        closeTip(kClosed);
    }
    // Touches beside the button are taken too, so none reaches the level below.
    return true;
}

}  // namespace bonbon

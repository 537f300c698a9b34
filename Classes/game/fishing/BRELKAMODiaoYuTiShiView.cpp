/*
 * Shows the fishing tip in stages and waits for a tap. onRun() first hides the parts and then
 * brings them in on fixed delays, the examples before the start button and the close button last.
 * Touches count from 3.5 seconds on, when everything has been offered, and either button leads
 * through do_next() to the word "game_start".
 */
#include "game/fishing/BRELKAMODiaoYuTiShiView.h"

#include "Motions.h"
#include "SoundManager.h"
#include "story/EffectManager.h"
#include "story/ParManager.h"

namespace bonbon {

void BRELKAMODiaoYuTiShiView::onRun() {
    openTip("c_csb/c_lv2.csb");
    effects().playBySmallToBig(child("bg_root"));

    child("yinying").setOpacity(0);
    for (Node* example : child("tishiyu_root").getChildren()) {
        example->setScale(0);
        for (Node* mark : example->getChildren()) mark->setOpacity(0);
    }
    child("start").setScale(0);
    child("close").setScale(0);

    after(0.5f, [this] { child("yinying").run(fadeIn(0.5f)); });
    after(1, [this] { showExamples(); });
    after(2, [this] { offerStart(); });
    after(3, [this] { offerClose(); });
    after(3.5f, [this] { touchEnabled = true; });
}

void BRELKAMODiaoYuTiShiView::showExamples() {
    sounds().playClickToolDouDou();
    for (Node* example : child("tishiyu_root").getChildren()) {
        effects().playBySmallToBig(*example);
        // A full turn, so the example ends at the angle it had.
        example->run(rotateBy(0.5f, 360));
        // The marks wait out the half second in which their example turns.
        for (Node* mark : example->getChildren()) mark->run(sequence(delay(0.5f), fadeIn(0.5f)));
    }
}

void BRELKAMODiaoYuTiShiView::offerStart() {
    Node& start = child("start");
    start.run(pulse(0.75f, 1.1f, 0.9f));
    particles().addChuXianParticle(start);
}

void BRELKAMODiaoYuTiShiView::offerClose() {
    Node& close = child("close");
    effects().playBySmallToBig(close);
    particles().addChuXianParticle(close);
}

bool BRELKAMODiaoYuTiShiView::onTouchBegan(const Touch& touch) {
    if (!touchEnabled) return true;
    if (Node* button = firstHit(touch, {&child("start"), &child("close")})) {
        effects().playToFlatToInit(*button);
        do_next();
    }
    return true;
}

void BRELKAMODiaoYuTiShiView::do_next() {
    sounds().playClickTool();
    sounds().playEffect("Tessendrall/ready_go.mp3");
    closeTip("game_start");
}

}  // namespace bonbon

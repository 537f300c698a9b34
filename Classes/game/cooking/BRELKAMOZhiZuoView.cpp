/*
 * Runs the level as a chain of words passed to callback. The opening story leads to the pot's
 * fall, which brings out the tray; each sub-step's end word sends its chosen ingredients back to
 * the tray, and the tray's own end word starts the finale. The finale leads to the judgement,
 * whose story name comes back as a word and selects the winning or losing close. The order is
 * drawn once in onRun, while chosen fills up step by step through setChosen.
 */
#include "game/cooking/BRELKAMOZhiZuoView.h"

#include "Layers.h"
#include "Motions.h"
#include "SoundManager.h"
#include "core/Random.h"
#include "game/LevelFrame.h"
#include "game/cooking/BRELKAMOZhiZuoUIView.h"
#include "game/cooking/SubStepView.h"
#include "services/SDKManager.h"
#include "story/ChaHuaView.h"
#include "story/EffectManager.h"
#include "story/GameDefaultView.h"
#include "story/ParManager.h"

namespace bonbon {
namespace {

constexpr const char* kOpeningStory = "2_2";
constexpr const char* kLosingStory = "3_5";
constexpr const char* kWinningStory = "6_7";
constexpr const char* kStirringSound = "Tessendrall/dazhongbai.mp3";

// Up and down again; the time is for each way.
Action bounce(float seconds, float height) {
    return sequence(moveBy(seconds, {0, height}), moveBy(seconds, {0, -height}));
}

}  // namespace

BRELKAMOZhiZuoView& kitchen() {
    // The level must be the main layer's current UI node. It is looked up on each call, so no
    // caller holds on to an old level.
    return required<BRELKAMOZhiZuoView>(mainLayer().getUINode(), "the cooking level");
}

std::string BRELKAMOZhiZuoView::stepEndWord(int step) {
    return "zhizuo_end" + std::to_string(step);
}

void BRELKAMOZhiZuoView::onRun() {
    loadBackground("c_csb/c_lv1_bj.csb", ALIGNTYPE::BottomCentre, SCALETYPE::Big, kBackdropZ);
    loadUI("c_csb/c_lv1.csb", ALIGNTYPE::BottomCentre);
    order = drawOrder(randomBelow);
    stepBar = add<BRELKAMOZhiZuoUIView>();
    stepBar->setVisible(false);
    callback("init_scene");
    openWithStory(*this, kOpeningStory);
}

void BRELKAMOZhiZuoView::callback(const std::string& word) {
    if (word == "init_scene") {
        clearKitchen();
    } else if (word == kOpeningStory || word == "game_start") {
        dropPot();
    } else if (word == "ui_end") {
        playFinale();
    } else if (word == "game_end") {
        judge();
    } else if (word == kWinningStory) {
        particles().addTongGuanPar();
        sdk().showATInterstial();
    } else if (word == kLosingStory) {
        add<GameDefaultView>();
    }
    // Whole words are compared, so \"zhizuo_end3\" matches step 3 alone, and the words handled
    // above match none of these.
    for (int step = 1; step <= CookingStep::kCount; ++step) {
        if (word == stepEndWord(step)) endSubStep(step);
    }
}

void BRELKAMOZhiZuoView::clearKitchen() {
    hideChildren(*getUINode());
    // The decorations are hidden one by one inside their groups, so that a pour can later reveal
    // its own step's and leave the others hidden.
    for (const Node* group : child(kPotMouth).getChildren()) hideChildren(*group);
}

// The pot falls in and bounces twice, and its shadow comes and goes with it.
void BRELKAMOZhiZuoView::dropPot() {
    const float height = windowInLayout().height;
    Node& pot = child("dapen");
    pot.setVisible(true);
    // Lifted by one window height and dropped by the same, so the pot lands where the layout
    // placed it.
    pot.moveBy({0, height});
    pot.run(sequence(engine::moveBy(1.0f, {0, -height}), doudou(), bounce(0.75f, height * 0.5f), doudou(),
                     bounce(0.5f, height * 0.2f), doudou()));

    Node& shadow = required(getYingZi(pot), "yingzi");
    shadow.setVisible(true);
    shadow.setOpacity(0);
    // The fades follow the pot's moves: 1 second down, 0.75 up and down, 0.5 up and down. A change
    // to one timeline needs the same change in the other.
    shadow.run(sequence(fadeIn(1.0f), fadeOut(0.75f), fadeIn(0.75f), fadeOut(0.5f), fadeIn(0.5f)));

    // The fall and the first bounce take 1 + 2 * 0.75 = 2.5 seconds, leaving aside the doudou
    // steps, so the tray comes while the small bounce is still to finish.
    after(2.5f, [this] {
        if (stepBar) stepBar->offerFirstTool();
    });
}

void BRELKAMOZhiZuoView::endSubStep(int step) {
    // The tray removes itself after the last pour, so the handle can be empty.
    if (!stepBar) return;
    // The chocolate step has hidden the banner.
    if (step == CookingStep::kChocolate) sdk().showBanner();
    // Relies on the order box having stored the step's ingredients with setChosen before the end
    // word arrives.
    stepBar->offerProduct(step, chosen.of(step));
}

// A big spoon stirs the pot, and a big jar drinks it up through a straw.
void BRELKAMOZhiZuoView::playFinale() {
    Node& spoon = child("chaoji_jiaobanbang");
    spoon.setVisible(true);
    Node& stirring = spoon.addChild(ReaderManager::playOnce("c_csb/c_lv1_jiaobanbang_anim.csb"));
    stirring.after(0.5f, [&spoon] {
        sounds().playLoopEffect(kStirringSound);
        particles().addPassingParticle("kaichang/kaishi1.plist", childOf(spoon, "par_pos"), 2.0f);
    });
    // The loop has to be stopped before the animation node goes at 3 seconds, because this timer
    // is set on that node.
    stirring.after(2.5f, [] { sounds().stopLoopEffect(kStirringSound); });
    stirring.run(sequence(delay(3.0f), removeSelf()));

    after(3.0f, [this] {
        effects().EnterRole(child("judaguanzi"), ENTER_DIRECTOR::Top, 1.0f);
        sounds().playAddTool();
    });
    // Both scalings start at 4 seconds and take 2, so the pot is empty and the jar full just as
    // the game_end word is sent at 6.
    after(4.0f, [this] {
        child(kPotMouth).run(scaleTo(2.0f, 0));
        child("filling").run(scaleTo(2.0f, 1));
        sounds().playEffect("Tessendrall/xiguan.mp3");
    });
    after(6.0f, [this] { callback("game_end"); });
}

void BRELKAMOZhiZuoView::judge() {
    if (meetsOrder(order, chosen)) return ChaHuaView::tellStory(*this, kWinningStory);
    sounds().playEffect("default.mp3");
    after(1.0f, [this] { ChaHuaView::tellStory(*this, kLosingStory); });
}

}  // namespace bonbon

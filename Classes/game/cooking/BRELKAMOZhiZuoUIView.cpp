/*
 * Drives the tray, where the same tool is dropped on the pot twice per step. The first drop opens
 * the step's view behind a blackout; when the level reports the step made, offerProduct fills the
 * tool and sets its flag in made, so the second drop pours. currentTag names the tool on offer and
 * is 0 while a step is open. After the last pour the tray tells the level and removes itself.
 */
#include "game/cooking/BRELKAMOZhiZuoUIView.h"

#include <fmt/format.h>

#include "SoundManager.h"
#include "game/cooking/BRELKAMOZhiZuoJianGuoView.h"
#include "game/cooking/BRELKAMOZhiZuoPeiLiaoView.h"
#include "game/cooking/BRELKAMOZhiZuoQiaoKeLiView.h"
#include "game/cooking/BRELKAMOZhiZuoTangJiangView.h"
#include "game/cooking/BRELKAMOZhiZuoTangView.h"
#include "game/cooking/BRELKAMOZhiZuoView.h"
#include "game/cooking/Products.h"
#include "story/EffectManager.h"
#include "story/ParManager.h"

namespace bonbon {
namespace {

constexpr Vec2 kShownAt{1024, 250};
constexpr Vec2 kOffStage{200, 0};
constexpr float kPotMouthDiameter = 100;
constexpr float kPourSeconds = 2.5f;

Node& potMouth() {
    return kitchen().child(BRELKAMOZhiZuoView::kPotMouth);
}

// The view is added to the level, not to the tray, so it does not depend on the tray's own place
// or visibility. A number that matches no case adds nothing.
void addSubStep(int step) {
    switch (step) {
        case CookingStep::kSyrup: kitchen().add<BRELKAMOZhiZuoTangJiangView>(); break;
        case CookingStep::kNuts: kitchen().add<BRELKAMOZhiZuoJianGuoView>(); break;
        case CookingStep::kPlants: kitchen().add<BRELKAMOZhiZuoPeiLiaoView>(); break;
        case CookingStep::kChocolate: kitchen().add<BRELKAMOZhiZuoQiaoKeLiView>(); break;
        case CookingStep::kCandy: kitchen().add<BRELKAMOZhiZuoTangView>(); break;
    }
}

}  // namespace

void BRELKAMOZhiZuoUIView::onRun() {
    loadUI("c_csb/c_lv1_ui.csb", ALIGNTYPE::RightMiddle);
    init_all_vec(kShownAt, kOffStage, kOffStage);
    for (const Node* tool : child("bg").getChildren()) hideChildren(*tool);
}

void BRELKAMOZhiZuoUIView::offerFirstTool() {
    currentTag = CookingStep::kSyrup;
    ShowUI();
}

void BRELKAMOZhiZuoUIView::offerProduct(int step, const Ingredients& ids) {
    ShowUI();
    // The ids are captured by value because the caller's reference need not last the second until
    // this runs. The tool is marked as made at the same moment as it is filled.
    after(1.0f, [this, step, ids] {
        Sprite& tool = child<Sprite>(fmt::format("ui{}", step));
        particles().addChuXianParticle(tool);
        currentTag = step;
        made.at(step - 1) = true;
        showProduct(tool, step, ids);
    });
}

bool BRELKAMOZhiZuoUIView::onTouchBegan(const Touch& touch) {
    if (!GameUIView::onTouchBegan(touch)) return false;
    onDropBegin(touch, {.scale = SubStepView::kLiftedScale});
    particles().addGuideTiShi(potMouth());
    return true;
}

void BRELKAMOZhiZuoUIView::onTouchMoved(const Touch& touch) {
    if (!isDragging()) return;
    GameUIView::onTouchMoved(touch);
    // The drop is taken as soon as the tool reaches the pot mouth, without waiting for the finger
    // to lift.
    if (getIsClickNodeCircle(&potMouth(), getDropPoint(touch), kPotMouthDiameter)) {
        takeDrop();
    } else {
        onDropMove(touch);
    }
}

void BRELKAMOZhiZuoUIView::onTouchEnded(const Touch& touch) {
    if (!getDropNode()) return;
    GameUIView::onTouchEnded(touch);
    onDropEnd();
}

void BRELKAMOZhiZuoUIView::takeDrop() {
    // Copied first, because openSubStep sets currentTag back to 0. For step 2, made[1] is false on
    // the first drop, which opens the step, and true on the second, which pours.
    const int step = currentTag;
    particles().removeGuideTiShi();
    if (made.at(step - 1)) {
        pour(step);
    } else {
        openSubStep(step);
    }
    getDropNode()->setVisible(true);
    acceptDrop();
    // After a quick drag the tray is still sliding out, and its tool could be poured a second time.
    clearEvent(true);
}

void BRELKAMOZhiZuoUIView::openSubStep(int step) {
    sounds().playEffect("Tessendrall/bling.mp3");
    effects().addZhuanChang();
    after(SubStepView::kBlackoutSeconds, [step] { addSubStep(step); });
    currentTag = 0;
}

void BRELKAMOZhiZuoUIView::pour(int step) {
    Node& animation = pourProduct(step, kitchen().getChosen().of(step));
    if (step == CookingStep::kCount) {
        after(2.0f, [this] {
            // The parent has to be told before the removal, while there still is one.
            tellParent("ui_end");
            removeFromParent();
        });
    } else {
        // The animation and the tray's next move share one length, so the vessel is gone when
        // ShowUIEnd is called.
        animation.run(sequence(delay(kPourSeconds), removeSelf()));
        after(kPourSeconds, [this] { ShowUIEnd(); });
    }
}

}  // namespace bonbon

/*
 * Keeps two lists for one step: what the order still asks for, and what the child has used.
 * initMessage loads the first, do_reshow updates both for each ingredient, and do_out passes the
 * second to the level and to the pot's decorations.
 */
#include "game/cooking/BRELKAMOZhiZuoTiShiKuangView.h"

#include <algorithm>

#include "SoundManager.h"
#include "game/cooking/BRELKAMOZhiZuoView.h"
#include "game/cooking/Products.h"
#include "story/EffectManager.h"
#include "story/ParManager.h"

namespace bonbon {

void BRELKAMOZhiZuoTiShiKuangView::onRun() {
    loadUI("c_csb/c_lv1_tishikuang.csb", ALIGNTYPE::TopLeft);
    hideChildren(child("icon_duigou_root"));
    setVisible(false);
}

void BRELKAMOZhiZuoTiShiKuangView::initMessage(int orderedStep) {
    step = orderedStep;
    requiredIds = kitchen().getOrder().of(step);
    int place = 0;
    for (const int id : requiredIds) child<Sprite>("icon", ++place).setPicture(ingredientPicture(step, id));
}

bool BRELKAMOZhiZuoTiShiKuangView::do_reshow(int id) {
    // A wrong ingredient is noted too, since the final judgement compares what was used. Once the
    // slots are full, further ids are not stored.
    if (const auto free = std::ranges::find(usedIds, kNoIngredient); free != usedIds.end()) *free = id;

    const auto wanted = std::ranges::find(requiredIds, id);
    if (wanted == requiredIds.end()) {
        sounds().playEffect("Tessendrall/ao.mp3");
        return false;
    }
    *wanted = kNoIngredient;
    // Places count from 1. With 4, 7, 2 ordered, using 7 ticks place 2 and clears that entry, so a
    // second 7 counts as wrong.
    tickOff(static_cast<int>(wanted - requiredIds.begin()) + 1);
    return true;
}

void BRELKAMOZhiZuoTiShiKuangView::tickOff(int place) {
    child("icon", place).run(rotateBy(1.0f, 360));
    Node& tick = child("icon_duigou", place);
    tick.setVisible(true);
    effects().playBySmallToBig(tick);
    particles().addWanChengXiaoParticle(tick, true);
}

void BRELKAMOZhiZuoTiShiKuangView::do_out() {
    run(sequence(delay(kSlideSeconds), removeSelf()));
    kitchen().setChosen(step, usedIds);
    dressPot(step, usedIds);
}

void BRELKAMOZhiZuoTiShiKuangView::do_enter() {
    effects().EnterRole(*this, ENTER_DIRECTOR::Top, kSlideSeconds);
}

void BRELKAMOZhiZuoTiShiKuangView::do_hide() {
    effects().OutRole(*this, ENTER_DIRECTOR::Top, kSlideSeconds);
}

}  // namespace bonbon

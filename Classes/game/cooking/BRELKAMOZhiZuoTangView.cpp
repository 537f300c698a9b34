/*
 * Runs the candy step as slide, snap and tap. A drag moves the jar along x; letting go snaps it to
 * a bottle and records that bottle in currentBottle, which the tap test, the order box and the
 * pictures then use. A pour shuts touches off for 1.5 seconds, then either opens them again or,
 * after the last ingredient, closes the order box and finishes the step.
 */
#include "game/cooking/BRELKAMOZhiZuoTangView.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "Motions.h"
#include "SoundManager.h"
#include "kit/HeadManager.h"
#include "story/ParManager.h"

namespace bonbon {
namespace {

// How far the jar can slide: from under the first bottle to under the last.
constexpr float kLeftEnd = 227;
// The span covers the eight gaps between nine bottles: (798 - 227) / 8 is about 71.38, the
// header's snapWidth. Change the three together.
constexpr float kRightEnd = 798;
constexpr float kBottleDrop = 70;

void removeHands() {
    hands().removeMoveHead();
    hands().removeClickHead();
}

}  // namespace

void BRELKAMOZhiZuoTangView::onRun() {
    loadBackground("c_csb/c_lv1_bj.csb", ALIGNTYPE::BottomCentre, SCALETYPE::Big, kBackdropZ);
    loadUI("c_csb/c_lv1_mimi.csb", ALIGNTYPE::BottomCentre);
    hideChildren(jar());

    // The hint hand needs a way to go.
    after(0.5f, [this] {
        if (firstOrdered() == currentBottle) jar().setX(kRightEnd);
    });
    for (Node* each : bottleRow().getChildren()) {
        // Raised first, so that the later move down by the same amount ends at the layout
        // position. The tag staggers the drops: bottle 9 starts 0.8 seconds after bottle 1.
        each->moveBy({0, kBottleDrop});
        each->run(sequence(delay(kFadeInSeconds + 0.1f * static_cast<float>(each->getTag())), doudou(),
                           engine::moveBy(0.5f, {0, -kBottleDrop})));
    }
    after(3.0f, [this] { startPlay(); });
}

void BRELKAMOZhiZuoTangView::startPlay() {
    addOrderBox().do_enter();
    touchEnabled = true;
    hands().addMoveHead(jar(), Vec2{bottle(firstOrdered()).getWindowPosition().x, jar().getWindowPosition().y});
}

void BRELKAMOZhiZuoTangView::onPress(const Touch& touch) {
    if (hits(touch, childOf(bottle(currentBottle), "tangguo"))) pour();
    if (!pressFirstHit(touch, {&jar()})) return;
    sounds().playClickTool();
    removeHands();
}

void BRELKAMOZhiZuoTangView::onTouchMoved(const Touch& touch) {
    if (getClickNode()) jar().setX(std::clamp(jar().toParent(touch.location).x, kLeftEnd, kRightEnd));
}

void BRELKAMOZhiZuoTangView::onTouchEnded(const Touch&) {
    if (!getClickNode()) return;
    const float jarX = bottleRow().toLocal(jar().getWindowPosition()).x;
    for (const Node* each : bottleRow().getChildren()) {
        // The reach is 35.69 on either side. A jar 30 from one bottle is 41.38 from its neighbour,
        // so the nearer one wins; on an exact tie it is the earlier child.
        if (std::abs(each->getX() - jarX) > snapWidth / 2) continue;
        sounds().playClickToolDouDou();
        currentBottle = each->getTag();
        hands().addClickHead(childOf(*each, "tangguo"));
        jar().setX(jar().toParent(each->getWindowPosition()).x);
        return;
    }
}

void BRELKAMOZhiZuoTangView::pour() {
    removeHands();
    orderBox().do_reshow(currentBottle);
    ++pourCount;
    sounds().playClickToolDouDou();
    touchEnabled = false;

    const std::string stream = fmt::format("Tessendrall/tangli/dao_{}.plist", currentBottle);
    particles().addPassingParticle(stream, childOf(bottle(currentBottle), "tangdou"), 1.0f).setScale(0.6f);
    // The layer follows the number of pours and its picture the bottle: a second pour from bottle
    // 5 fills layer 2 with candy 5.
    Sprite& layer = child<Sprite>("pingzi_tang", pourCount);
    layer.setPicture(candyLayerPicture(pourCount, currentBottle));
    layer.setVisible(true);
    layer.setOpacity(0);
    layer.run(fadeIn(1.0f));
    sounds().playEffect("Tessendrall/daotangdou.mp3");

    after(1.5f, [this] {
        touchEnabled = pourCount < kIngredientsPerStep;
        if (touchEnabled) return;
        closeOrderBox();
        finish();
    });
}

}  // namespace bonbon

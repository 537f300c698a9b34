/*
 * Runs the step in phases on one screen: choosing seed bags, watering, then harvesting into a jar.
 * A tap on an unsown pit opens the popup, the bags chosen there fill seedIds, and the third choice
 * closes the popup and leads to sowAll(). After that onPress() sends taps to the plots, and each
 * harvest fills one layer of the jar until the third ends the step. touchEnabled goes off during
 * the longer animations, so that a tap cannot start a second chain.
 */
#include "game/cooking/BRELKAMOZhiZuoJianGuoView.h"

#include <algorithm>

#include "Motions.h"
#include "SoundManager.h"
#include "kit/HeadManager.h"
#include "story/EffectManager.h"
#include "story/ParManager.h"

namespace bonbon {
namespace {

constexpr std::array kSpots{1, 2, 3};
constexpr float kPopupSeconds = 1.0f;
constexpr float kJarEntrySeconds = 0.75f;
constexpr float kJarTravelSeconds = 0.5f;
// Up in the tree, as seen from a layer of the jar.
constexpr Vec2 kNutsFallFrom{0, 150};

// The layout shows a nut as it comes to rest.
void dropIntoJar(Sprite& nut, int seedId) {
    // Must be built first: it takes the resting angle and position from the nut, which the lines
    // below overwrite with the starting pose.
    const Action fall = spawn(rotateTo(1.0f, nut.getRotation()), moveTo(1.0f, nut.getPosition()));
    nut.setPicture(floatingPicture(CookingStep::kNuts, seedId));
    nut.setOpacity(0);
    nut.setRotation(0);
    nut.setPosition(kNutsFallFrom);
    // Nuts follow each other by tag, 0.2 seconds apart: tag 1 falls at once, tag 3 after 0.4
    // seconds.
    nut.run(sequence(delay(0.2f * static_cast<float>(nut.getTag() - 1)), fadeIn(0.5f), fall,
                     sound("Tessendrall/guoshi_diaoluo.mp3")));
}

}  // namespace

void BRELKAMOZhiZuoJianGuoView::onRun() {
    loadBackground("c_csb/c_lv1_jianguo_bj.csb", ALIGNTYPE::Centre, SCALETYPE::Big, kBackdropZ);
    loadUI("c_csb/c_lv1_jianguo.csb");
    seedPopup = addChild(
        ReaderManager::getNodeFromStudio("c_csb/c_lv1_jianguo_kuang.csb", ALIGNTYPE::Centre, SCALETYPE::Small));

    seedPopup->setVisible(false);
    child("close").setVisible(false);
    jar().setVisible(false);
    hideChildren(child("jianguo_root"));
    for (const int spot : kSpots) plot(spot).clear();

    after(kFadeInSeconds, [this] {
        addOrderBox();
        touchEnabled = true;
        hands().addClickHeads(plot(kSpots.front()).pit());
    });
}

// A bag that is already chosen lets the touch go, so its release can choose nothing.
bool BRELKAMOZhiZuoJianGuoView::onTouchBegan(const Touch& touch) {
    SubStepView::onTouchBegan(touch);
    const Node* bag = getClickNode();
    return !bag || std::ranges::count(seedIds, bag->getTag()) == 0;
}

void BRELKAMOZhiZuoJianGuoView::onPress(const Touch& touch) {
    // While the popup is visible a press goes no further than the bags, so the plots behind it
    // cannot react.
    if (seedPopup->isVisible()) {
        if (seedCount < kIngredientsPerStep) pressFirstHit(touch, childrenNamed(child("wupin_root"), "zhongzidai"));
        return;
    }
    for (const int spot : kSpots) {
        const NutPlot each = plot(spot);
        if (getIsClickNode(each.ripeFruit(), touch.location)) return harvest(spot);
        // Once three bags are chosen no spot is left without a seed, so the pits stop opening the
        // popup.
        if (seedOf(spot) == kNoIngredient && hits(touch, each.pit())) return openSeedPopup();
        if (getIsClickNode(each.thirstyIcon(), touch.location)) return each.water(seedOf(spot));
    }
}

void BRELKAMOZhiZuoJianGuoView::onTouchEnded(const Touch& touch) {
    // A bag is chosen on release, and only if the finger is still on it; sliding off cancels the
    // choice.
    if (Node* bag = getClickNode(); bag && hits(touch, *bag)) chooseBag(*bag);
}

void BRELKAMOZhiZuoJianGuoView::openSeedPopup() {
    touchEnabled = false;
    enter_tankuang(true);
    after(0.75f, [this] { touchEnabled = true; });
}

void BRELKAMOZhiZuoJianGuoView::enter_tankuang(bool show) {
    sounds().playAddTool();
    if (show) {
        hands().removeClickHeads();
        orderBox().do_enter();
        // Closing fades the popup out, so opening has to restore its opacity.
        seedPopup->setOpacity(kOpaque);
        effects().EnterRole(*seedPopup, ENTER_DIRECTOR::Bottom, kPopupSeconds);
    } else {
        orderBox().do_hide();
        effects().OutRole(*seedPopup, ENTER_DIRECTOR::Bottom, kPopupSeconds);
        // The slide is measured in layout points, which in a large window leaves the popup's top in sight.
        seedPopup->run(sequence(delay(kPopupSeconds / 4), fadeOut(kPopupSeconds / 4)));
    }
}

void BRELKAMOZhiZuoJianGuoView::chooseBag(Node& bag) {
    // The order of choice decides the spot: the first bag goes to index 0, which seedOf(1) reads.
    seedIds.at(seedCount++) = bag.getTag();
    effects().playToFlatToInit(bag);
    if (Node* shadow = getYingZi(bag)) effects().playToFlatToInit(*shadow);
    effects().addDuiGou(bag);
    orderBox().do_reshow(bag.getTag());

    if (seedCount < kIngredientsPerStep) return;
    touchEnabled = false;
    // The popup starts to leave after 0.5 seconds and has one more to go, so sowing begins at 1.5
    // seconds, with the plots in view.
    run(sequence(
        delay(0.5f), [this] { enter_tankuang(false); }, delay(kPopupSeconds), [this] { sowAll(); }));
}

void BRELKAMOZhiZuoJianGuoView::sowAll() {
    touchEnabled = true;
    for (const int spot : kSpots) plot(spot).sow(seedOf(spot));
}

void BRELKAMOZhiZuoJianGuoView::harvest(int spot) {
    plot(spot).pickFruit();
    touchEnabled = false;

    // Read before EnterRole() brings the jar in. The first harvest waits 0.75 + 0.5 = 1.25 seconds
    // before the nuts fall, the later ones 0.5.
    const bool first = !jar().isVisible();
    if (first) effects().EnterRole(jar(), ENTER_DIRECTOR::Bottom, kJarEntrySeconds);
    const auto sendJar = [this, spot] {
        jar().run(moveTo(kJarTravelSeconds, {spotNode(spot).getX(), jar().getY()}));
        sounds().playAddTool();
    };
    run(sequence(delay(first ? kJarEntrySeconds : 0), sendJar, delay(kJarTravelSeconds),
                 [this, spot] { fillJar(seedOf(spot)); }));
}

void BRELKAMOZhiZuoJianGuoView::fillJar(int seedId) {
    // Layers are tagged from 1 and fill in the order of harvest, not of spots: whichever tree is
    // picked first fills layer 1.
    Node& layer = childTagged(child("jianguo_root"), ++harvestCount);
    layer.setVisible(true);
    for (Node* nut : layer.getChildren()) dropIntoJar(required<Sprite>(nut, "nut"), seedId);
    particles().addWanChengXiaoParticle(child("jianguoguan_qian"), true);

    // harvest() switched touch off; it comes back here unless this was the last layer, so nothing
    // can be tapped before finish().
    touchEnabled = harvestCount < kIngredientsPerStep;
    if (touchEnabled) return;
    // The box went out with the popup.
    orderBox().do_out();
    after(3.5f, [this] { finish(); });
}

}  // namespace bonbon

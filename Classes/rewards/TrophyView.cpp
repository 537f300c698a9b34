/*
 * Presents a newly won trophy and runs the room where won trophies can be dragged about. Each
 * trophy node's tag is its id in TrophyManager, which holds both the won flag and the place. The
 * popup picks out the new trophy, clears the mark and changes to the room after 4 seconds. In the
 * room, won trophies first take their stored places, and each drag stores a new one when it ends.
 */
#include "rewards/TrophyView.h"

#include "Motions.h"
#include "ScreenManager.h"
#include "SoundManager.h"
#include "kit/HeadManager.h"
#include "rewards/TrophyManager.h"
#include "story/ParManager.h"

namespace bonbon {
namespace {

constexpr const char* kTrophy = "jiangbei";
constexpr const char* kEmptyPlace = "jiangbeihui";
constexpr int kTrophyWithHint = 1;
constexpr int kCarriedZ = 100;
constexpr int kPutDownZ = 1;

bool isWon(const Node& trophy) {
    return trophyCase().getTrophy(trophy.getTag()).opened;
}

bool isNew(const Node& trophy) {
    return trophy.getTag() == trophyCase().getNewOpenTrophy();
}

void storePlace(const Node& trophy) {
    trophyCase().changeTrophyPosition(trophy.getTag(), static_cast<int>(trophy.getX()),
                                      static_cast<int>(trophy.getY()));
}

// A trophy without a stored place keeps its place in the layout, which is then stored in whole
// points, so 212.7 becomes 212. The hint hand is added just for trophy 1, and just on this first
// occasion.
void takePlace(Node& trophy) {
    const TROPHY_TYPE stored = trophyCase().getTrophy(trophy.getTag());
    if (!stored.isPlaced()) {
        if (stored.id == kTrophyWithHint) hands().addMoveHead(trophy, windowCentre());
        return storePlace(trophy);
    }

    const Vec2 shelf = trophy.getPosition();
    trophy.setPosition({static_cast<float>(stored.x), static_cast<float>(stored.y)});
    // A place chosen in a wider window may lie outside this one, where the trophy could never be fetched back.
    const Rect inSight{trophy.toParent({}), windowInLayout()};
    // A trophy partly in view stays. One wholly outside goes back to its layout place, but the
    // stored place is left alone, so it can apply again in a wider window.
    if (!inSight.intersects(trophy.getBoundingBox())) trophy.setPosition(shelf);
}

}  // namespace

void TrophyOpenView::onRun() {
    addGrayLayer();
    loadUI("6_open.csb");
    // Must come before the reset below, because it finds the trophy by the id that the reset
    // clears.
    onJiangBei();
    trophyCase().setNewOpenTrophy(0);

    Node& light = child("guang");
    light.setVisible(false);
    light.run(spinForever(2));

    run(sequence(
        delay(4), [] { screens().changeScene(CURRENTSCENE::Trophies, false); }, removeSelf()));
    sounds().playEffect("hecai.mp3");
}

void TrophyOpenView::onJiangBei() {
    const auto swell = [](float scale) { return easeBackOut(scaleTo(0.5f, scale)); };
    for (Node* trophy : childrenNamed(*getUINode(), kTrophy)) {
        trophy->setVisible(isNew(*trophy));
        if (!isNew(*trophy)) continue;

        sounds().playEffect("lingling.mp3");
        getUINode()
            ->add<ParticleSystem>("particle/wancheng/particle_xingxing.plist")
            .setPosition(trophy->getPosition());
        trophy->setScale(0);
        const auto shine = [this] { child("guang").setVisible(true); };
        // Grows from 0 to full size, then lets the light appear, and from then on swings between
        // 1.2 and 0.8.
        trophy->run(sequence(swell(1), shine, repeatForever(swell(1.2f), swell(0.8f))));
    }
}

void TrophyView::onRun() {
    loadBackground("6_bj.csb");
    loadUI("6.csb");
    showOpenTrophy();
    for (Node* trophy : childrenNamed(*getUINode(), kTrophy)) {
        if (isWon(*trophy)) takePlace(*trophy);
    }
}

void TrophyView::showOpenTrophy() {
    for (Node* trophy : childrenNamed(*getUINode(), kTrophy)) {
        trophy->setVisible(isWon(*trophy));
        if (isNew(*trophy)) particles().addChuXianParticle(*trophy);
    }
    for (Node* place : childrenNamed(*getUINode(), kEmptyPlace)) place->setVisible(!isWon(*place));
}

bool TrophyView::onTouchBegan(const Touch& touch) {
    touchPoint = touch.location;
    // Those not yet won are hidden, so they cannot be hit.
    if (!pressFirstHit(touch, childrenNamed(*getUINode(), kTrophy))) return false;
    hands().removeMoveHead();
    // Lifts the trophy above the others while it is carried; onTouchEnded lowers it again.
    getClickNode()->setZ(kCarriedZ);
    return true;
}

void TrophyView::onTouchMoved(const Touch& touch) {
    Node* trophy = getClickNode();
    if (!trophy) return;
    // Touches are in window coordinates, so both points are converted to the parent's space before
    // the difference is taken.
    trophy->moveBy(trophy->toParent(touch.location) - trophy->toParent(touchPoint));
    // The next move then adds just its own step.
    touchPoint = touch.location;
}

void TrophyView::onTouchEnded(const Touch&) {
    Node* trophy = getClickNode();
    if (!trophy) return;
    trophy->setZ(kPutDownZ);
    storePlace(*trophy);
}

}  // namespace bonbon

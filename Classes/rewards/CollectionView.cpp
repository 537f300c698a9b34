/*
 * Shows the album of picture cards and the presentation of a single card. In the album a card
 * node's tag is its id, which selects the picture and the record asked of CollectionManager. A tap
 * on a collected card adds a dimming sprite and an enlarged copy under fixed names, and the
 * presence of that copy tells later touches whether to enlarge or to put back. The presentation
 * runs on a timed sequence instead and takes no part in that state.
 */
#include "rewards/CollectionView.h"

#include <fmt/core.h>

#include "ButtonLayer.h"
#include "Motions.h"
#include "SoundManager.h"
#include "core/Random.h"
#include "rewards/CollectionManager.h"
#include "story/ParManager.h"

namespace bonbon {
namespace {

// Gives collect/card_0.png, the picture for a card that is not collected.
constexpr int kCardBack = 0;
constexpr const char* kEnlarged = "selectView";
constexpr const char* kDimming = "huiceng";
constexpr float kZoomSeconds = 0.5f;

constexpr const char* kTrail = "particle";
constexpr const char* kFlightSound = "lizilingling.mp3";
constexpr float kFlightSeconds = 1;

std::string cardPicture(int id) {
    return fmt::format("collect/card_{}.png", id);
}

bool isCollected(const Node& card) {
    return collection().getCollect(card.getTag()).collected;
}

// Up to two all sparkle. Of more, two are drawn, and both draws may fall on the same card.
std::vector<Node*> chooseSparkling(const std::vector<Node*>& cards) {
    const int count = static_cast<int>(cards.size());
    if (count <= 2) return cards;
    return {cards[randomBelow(count)], cards[randomBelow(count)]};
}

}  // namespace

void CollectionView::onRun() {
    addGrayLayer();
    for (Node* card : childrenNamed(loadUI("collect/collection.csb"), "card")) {
        required<Sprite>(card, "card").setPicture(cardPicture(isCollected(*card) ? card->getTag() : kCardBack));
    }
    for (Node* card : chooseSparkling(collectedCards())) particles().addNodeParticle("collect/kapian.plist", *card);
}

std::vector<Node*> CollectionView::collectedCards() const {
    std::vector<Node*> cards = childrenNamed(*getUINode(), "card");
    std::erase_if(cards, [](const Node* card) { return !isCollected(*card); });
    return cards;
}

bool CollectionView::onTouchBegan(const Touch& touch) {
    // While a card is enlarged the press is left as it was, so the click node is still that card
    // and the release puts it back, wherever the tap lands.
    if (getWidget(kEnlarged) && isClickNode("card")) return true;
    if (!pressFirstHit(touch, {getWidget("close")}) && pressFirstHit(touch, collectedCards())) sounds().playClickTool();
    return true;
}

void CollectionView::onTouchEnded(const Touch&) {
    if (isClickNode("close")) return removeSUINode(*this);
    if (!isClickNode("card")) return;

    Node* enlarged = getWidget(kEnlarged);
    if (!enlarged) return enlarge(*getClickNode());
    // putBack changes the opacity as a mark, so more taps during the way back do not start it
    // again.
    if (enlarged->getOpacity() == kOpaque) putBack(*getClickNode(), *enlarged);
}

void CollectionView::enlarge(Node& card) {
    Sprite& dimming = getUINode()->add<Sprite>("hui.png");
    dimming.setName(kDimming);
    dimming.setPosition({340, 512});
    // Twice the window leaves room to cover the edges, although the centre is a fixed layout
    // point.
    stretchTo(dimming, windowInLayout() * 2);

    constexpr Vec2 kShowPlace{340, 440};
    Sprite& copy = getUINode()->add<Sprite>(cardPicture(card.getTag()));
    copy.setName(kEnlarged);
    copy.setPosition(card.getPosition());
    copy.setScale(card.getScaleX());
    copy.run(spawn(moveTo(kZoomSeconds, kShowPlace), scaleTo(kZoomSeconds, 2)));
    card.setVisible(false);
}

void CollectionView::putBack(Node& card, Node& enlarged) {
    enlarged.setOpacity(kBusy);
    // A tap may come while the copy is still growing, and that motion would pull against the one
    // back.
    enlarged.stopAllActions();
    enlarged.run(spawn(moveTo(kZoomSeconds, card.getPosition()), scaleTo(kZoomSeconds, card.getScaleX())));
    card.after(kZoomSeconds, [this, &card] {
        card.setVisible(true);
        // Forgets the card, so that a touch still under way does not enlarge it again when it
        // ends.
        setClickNode(nullptr);
        getUINode()->removeChildByName(kEnlarged);
        getUINode()->removeChildByName(kDimming);
    });
}

void CollectCardView::onRun() {
    addGrayLayer();
    loadUI("collect/collect.csb");
    sounds().playEffect("hecai.mp3");
    child("guang").run(spinForever(2));

    const auto fly = [this] { flyAway(); };
    const auto hush = [] { sounds().stopLoopEffect(kFlightSound); };
    // The card stands for 4 seconds and flies for 1. The looping sound must be stopped before the
    // view removes itself.
    run(sequence(delay(4), fly, delay(kFlightSeconds), hush, removeSelf()));
}

void CollectCardView::addCollectCard(int id) {
    Node& core = child("core");
    core.removeAllChildren();
    core.add<Sprite>(cardPicture(id));
    core.run(pulse(0.5f, 1.1f * core.getScaleX(), 0.9f * core.getScaleX()));

    Node& trail = getUINode()->add<ParticleSystem>("collect/gensui.plist");
    trail.setName(kTrail);
    trail.setPosition(core.getPosition());
}

void CollectCardView::flyAway() {
    child("guang").setVisible(false);
    sounds().playLoopEffect(kFlightSound);

    Node& core = child("core");
    // Ends the pulse from addCollectCard, whose scaling would fight with the shrinking below.
    core.stopAllActions();
    core.run(spinForever(0.5f));
    const Vec2 corner = core.toParent(buttonLayer().getAchievementItem().getWindowPosition());
    for (Node* flier : {&core, getWidget(kTrail)}) {
        // There is no trail if addCollectCard has not been called.
        if (flier) flier->run(spawn(moveTo(kFlightSeconds, corner), scaleTo(kFlightSeconds, 0.1f)));
    }
}

}  // namespace bonbon

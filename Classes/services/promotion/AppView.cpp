/*
 * Fills a scrolling wall with app icons, one slot after another, in a chain of calls that continue
 * each other. Once the lists have arrived, the slots of the new apps are filled, then shelves of
 * popular apps are added and filled in turn. Both parts go through addIcon, which calls itself
 * again until a missing icon has come. The counters and isGengDuo say which slot is being filled;
 * the app's index and its badge are derived from them, so they are raised before addIcon runs and
 * not again until it is done.
 */
#include "services/promotion/AppView.h"

#include <algorithm>

#include "Layers.h"
#include "services/promotion/Popups.h"
#include "services/promotion/Slots.h"
#include "story/EffectManager.h"

namespace bonbon {
namespace {

using slots::part;

constexpr int kPollTag = 1200;
constexpr int kAppsInLayer = 6;
constexpr float kLayerHeight = 280;
constexpr float kBottomMargin = 20;
constexpr float kTapSlack = 20;

// Serves both as the pause between slots on the first wall and as the interval at which a missing
// icon is looked for.
constexpr float kSlotSeconds = 0.01f;
constexpr float kLayerSeconds = 0.08f;
constexpr float kFadeSeconds = 0.5f;

// The slots of new apps that get a badge; a run keeps to one row.
constexpr int xinNewTable[AppManager::kBadgeRows][4] = {{1, 4, 6, 11}, {2, 5, 8, 12},  {3, 6, 8, 11},
                                                        {1, 3, 5, 10}, {2, 4, 10, 12}, {3, 5, 7, 10}};

// The first wall of a run shows its apps one by one; later ones are in more of a hurry.
bool isFirstWall() {
    return promotedApps().getisFirst();
}

bool haveListsArrived() {
    return promotedApps().getIsXin() && promotedApps().getIsHuoBao();
}

}  // namespace

void AppView::onRun() {
    loadBackground("apps/apps_bj_heng.csb");

    scrollView = add<ScrollView>(windowSize());
    scrollView->setName("scroll_view");
    scrollView->setBouncing(false);
    Node& page = ReaderManager::getNodeFromStudio("apps/apps_heng.csb", ALIGNTYPE::TopCentre, SCALETYPE::Small);
    setUINode(&scrollView->getContainer().addChild(page));
    page.run(ReaderManager::getActionFromStudio("apps/apps_heng.csb", true));

    closeNode =
        addChild(ReaderManager::getNodeFromStudio("apps/apps_heng_close.csb", ALIGNTYPE::TopLeft, SCALETYPE::Small));
    closeNode->moveBy({std::trunc(safeArea().left()), 0});

    newSlots = part(part(page, "gundong"), "xin");
    layers = part(part(page, "gundong"), "gengduo");
    // The slots start hidden, and addIcon shows each one together with its icon.
    hideChildren(*newSlots);
    slots::dress(page, slots::areAppsComing());
    spinner = slots::addRovingSpinner(page, childTagged(*newSlots, 0));

    // The first wall of a run waits half a second, without a spinner, before it looks for the
    // lists.
    if (isFirstWall()) {
        spinner->setVisible(false);
        after(0.5f, [this] { awaitLists(); });
    } else {
        awaitLists();
    }
    popups::slideIn(*this);
}

void AppView::onEnter() {
    // A wall opened over another wall or over the exit dialog gets a touch priority of its own.
    if (getParent()->getChildByName(popups::kWall) || getParent()->getChildByName(popups::kExitDialog)) {
        setTouchPriority(TouchPriority::kSecondAppWall);
    }
    popups::enter(*this, popups::kWall);
}

void AppView::onExit() {
    promotedApps().setisFirst(false);
    popups::leave(*this);
}

void AppView::closeView() {
    // The exchange lets only the first call through, so a second tap or the back key cannot start
    // another slide, and it also turns further touches away.
    if (!std::exchange(touchEnabled, false)) return;
    run(sequence(delay(0.3f), popups::slideOut(popups::Side::Left)));
}

// A wall can be opened over a dialogue, which has paused the layer that answers the back key.
void AppView::onKeyReleased() {
    if (mainLayer().isPaused()) closeView();
}

void AppView::awaitLists() {
    spinner->setVisible(slots::areAppsComing());
    if (haveListsArrived()) return getHttp();
    slots::startPoll(*this, kPollTag, [this] { getHttp(); });
}

void AppView::getHttp() {
    // The extent depends on the popular apps alone, so it is set as soon as they arrive, even if
    // the new ones are still missing. The flag is cleared only after the first test holds, so an
    // early poll does not use it up.
    if (promotedApps().getIsHuoBao() && std::exchange(needLayout, false)) setExtent();
    if (isGengDuo || !haveListsArrived()) return;
    // The poll has to end before the chain starts, or its next tick would start a second chain on
    // the same counters.
    stopActionsByTag(kPollTag);
    addXin();
}

void AppView::setExtent() {
    // Rounds up to whole layers: 12 apps give 17 / 6 = 2, 13 give 18 / 6 = 3, and none give 0.
    cengNum = (static_cast<int>(promotedApps().getList(AppKind::HuoBao).size()) + kAppsInLayer - 1) / kAppsInLayer;
    Node& end = part(*getUINode(), "end");
    // Shelves hang downwards from `layers`, so the end marker goes one scaled layer height lower
    // for each of them.
    end.setY(layers->getY() - newSlots->getScaleX() * kLayerHeight * static_cast<float>(cengNum));
    canScroll = end.getY() < 0;

    // How far the page must rise for its end to stand kBottomMargin above the lower edge. An end
    // at -300 gives 320; the container grows by that and the page is lifted by the same amount,
    // which puts the end at 20.
    const float overhang = kBottomMargin - toLocal(end.getWindowPosition()).y;
    scrollView->setContainerSize({windowSize().width, windowSize().height + overhang});
    getUINode()->moveBy({0, overhang});
    scrollView->setContentOffset(scrollView->getMinOffset());
}

void AppView::addXin() {
    const AppList& apps = promotedApps().getList(AppKind::Xin);
    // Stops at whichever runs out first, the slots of the layout or the apps. Slots without an app
    // stay hidden.
    if (xinCount < newSlots->getChildCount() && xinCount < std::ssize(apps)) {
        const int index = xinCount++;
        return addIcon(*newSlots->getChildren()[index], apps[index], true);
    }
    isGengDuo = true;
    after(isFirstWall() ? 0 : 0.33f, [this] { addGengDuo(); });
}

void AppView::addGengDuo() {
    cengIndex = 0;
    addGengDuoCeng(0);
}

void AppView::addGengDuoCeng(int layer) {
    // The chain ends here. With no popular apps that is at once, as cengNum is 0.
    if (layer >= cengNum) return spinner->setVisible(false);
    Node& shelf = layers->addChild(ReaderManager::getNodeFromStudio("apps/apps_1ceng_heng.csb"));
    const Node& shelfSlots = part(shelf, "gengduo");
    hideChildren(shelfSlots);
    // addGengDuoIcon finds its shelf again by this tag.
    shelf.setTag(layer);
    shelf.setY(-shelfSlots.getScaleY() * kLayerHeight * static_cast<float>(layer));
    gengDuoCount = 0;
    addGengDuoIcon();
}

void AppView::addGengDuoIcon() {
    const AppList& apps = promotedApps().getList(AppKind::HuoBao);
    const std::vector<Node*> shelfSlots = part(childTagged(*layers, cengIndex), "gengduo").getChildren();
    // The fourth slot of the third layer is 2 * 6 + 3 = 15, counted from 0.
    const int index = cengIndex * kAppsInLayer + gengDuoCount;
    if (gengDuoCount < std::ssize(shelfSlots) && index < std::ssize(apps)) {
        return addIcon(*shelfSlots[gengDuoCount++], apps[index], true);
    }
    // Reached when the shelf is full or the list has run out. cengIndex moves on only when the
    // delay is over, just before the next shelf is made.
    after(kLayerSeconds, [this] { addGengDuoCeng(++cengIndex); });
}

int AppView::getAppIndex() const {
    // The counters already include the app being placed, hence the 1 taken off. The third new app
    // has xinCount 3 and index 2; the fourth app of layer 1 has 6 + 4 - 1 = 9.
    return (isGengDuo ? cengIndex * kAppsInLayer + gengDuoCount : xinCount) - 1;
}

bool AppView::hasBadge() const {
    const AppManager& apps = promotedApps();
    return isGengDuo ? std::ranges::count(apps.getBottomNew(), getAppIndex())
                     : std::ranges::count(xinNewTable[apps.getXinBadgeRow()], getAppIndex());
}

void AppView::addIcon(Node& slot, const APP_TYPE& app, bool firstPass) {
    Node& label = part(slot, "name");
    if (firstPass) slots::showName(slot, label, app, slots::kLongName);
    if (!app.icon) {
        slots::showSpinnerAt(*spinner, slot);
        // Asked again on each pass. That does nothing while the request is out, and sends a new
        // one if the last has failed.
        promotedApps().requestIcon(isGengDuo ? AppKind::HuoBao : AppKind::Xin, getAppIndex());
        // The references stay good between passes because the entries of an arrived list do not
        // move.
        return after(kSlotSeconds, [this, &slot, &app] { addIcon(slot, app, false); });
    }

    Node& icon = slots::addIcon(part(slot, "kuang"), app);
    slot.setVisible(true);
    spinner->setVisible(false);
    // An icon that is there at once appears without a fade on later walls; one that had to be
    // waited for fades in on any wall.
    if (isFirstWall() || !firstPass) {
        for (Node* piece : {&icon, &label}) {
            piece->setOpacity(0);
            piece->run(fadeIn(kFadeSeconds));
        }
    }
    // Has to come before `next`, which raises the counters that hasBadge reads.
    if (hasBadge()) slot.add<Sprite>("apps/more_new.png").setPosition(slot.getContentSize().at({0.95f, 0.95f}));

    const auto next = [this] { isGengDuo ? addGengDuoIcon() : addXin(); };
    // On later walls the next slot is filled within the same call, so a row whose icons are all in
    // memory appears at once.
    isFirstWall() ? after(kSlotSeconds, next) : next();
}

bool AppView::onTouchBegan(const Touch& touch) {
    if (!touchEnabled) return false;
    if (!pressFirstHit(touch, {&part(*closeNode, "close")})) {
        scrollView->onTouchBegan(touch);
        // Marks the wall itself as pressed, which is how onTouchMoved tells a drag of the page
        // from a press on the close button.
        setClickNode(this);
        beginPoint = touch.location;
    }
    return true;
}

void AppView::onTouchMoved(const Touch& touch) {
    if (getClickNode() == this && canScroll) scrollView->onTouchMoved(touch);
}

void AppView::onTouchEnded(const Touch& touch) {
    if (isClickNode("close")) {
        Node& button = *getClickNode();
        effects().playToFlatToInit(button, button.getScaleX(), button.getScaleY());
        return closeView();
    }
    scrollView->onTouchEnded(touch);
    const Vec2 way = touch.location - beginPoint;
    // Both directions must stay within the slack: 15 across and 19 down is a tap, 21 in either
    // direction is a scroll.
    if (std::abs(way.x) <= kTapSlack && std::abs(way.y) <= kTapSlack) openAppAt(touch);
}

void AppView::openAppAt(const Touch& touch) const {
    const auto opensFrom = [&](const Node& slotParent, AppKind kind) {
        const Node* slot = firstHit(touch, slotParent.getChildren());
        return slot && slots::openApp(*slot, kind);
    };
    if (opensFrom(*newSlots, AppKind::Xin)) return;
    for (const Node* shelf : layers->getChildren()) {
        if (opensFrom(part(*shelf, "gengduo"), AppKind::HuoBao)) return;
    }
}

}  // namespace bonbon

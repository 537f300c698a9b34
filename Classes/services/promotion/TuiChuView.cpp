/*
 * Shows the exit dialog and places a few random apps in its row, one after another. Each slot
 * starts hidden behind a spinner of its own, which goes when the app's icon is there. The
 * inherited filler sets the pace and comes back through onListsArrived and addIcon. A touch is
 * handled in two steps: the start records the pressed node and the end acts on it.
 */
#include "services/promotion/TuiChuView.h"

#include "core/Log.h"
#include "services/SDKManager.h"
#include "services/promotion/AppView.h"
#include "services/promotion/Popups.h"

namespace bonbon {
namespace {

constexpr const char* kLayout = "apps/tuichu_heng.csb";
constexpr const char* kSlots = "gengduo";
constexpr const char* kSpinners = "loading_node";
constexpr int kPollTag = 1201;
// However many slots the layout has.
constexpr int kAppsShown = 3;

}  // namespace

TuiChuView::TuiChuView()
    : SUIView(TouchPriority::kExitDialog),
      RandomFiller(*this, {.drawnFrom = AppKind::TuiChu, .pollTag = kPollTag, .retrySeconds = 0.1f}) {}

void TuiChuView::onRun() {
    addGrayLayer();
    Node& ui = loadUI(kLayout);
    ui.run(ReaderManager::getActionFromStudio(kLayout, true));
    // A first guess from the server's presence alone. If the list turns out empty, onListsArrived
    // switches the layout over.
    slots::dress(ui, slots::areAppsComing());

    const Node& row = widget(kSlots);
    Node& spinners = ui.add<Node>();
    spinners.setName(kSpinners);
    spinners.setPosition(row.getPosition());
    spinners.setScale(row.getScaleX());
    for (Node* slot : row.getChildren()) {
        slot->setVisible(false);
        Node& spinner = slots::addSpinner(spinners);
        // The tag ties the spinner to its slot, so the tags within the row must differ.
        spinner.setTag(slot->getTag());
        spinner.setWindowPosition(slot->getWindowPosition());
    }

    logNote("http tuichu_app name : {}DataManager::getInstance()->getISAPPQUEST", haveListsArrived() ? "!!!" : "");
    // Must follow the loop above: if the lists are already here, this places an app at once and
    // looks for its spinner.
    fill(row);
    popups::slideIn(*this);
}

void TuiChuView::onListsArrived() {
    // The poll is still running here only if the lists came after the dialog had opened.
    if (hasAction(kPollTag)) logNote("http tuichu_app name AppManager::getInstance()->getIsTuiChu()");
    if (!promotedApps().getList(AppKind::TuiChu).empty()) return;
    slots::dress(*getUINode(), false);
    hideChildren(widget(kSpinners));
}

void TuiChuView::addIcon(Node& slot, const APP_TYPE& app) {
    if (!app.icon) return awaitIcon(slot, app, AppKind::TuiChu);
    slot.setVisible(true);
    slots::showName(slot, slots::part(slot, "name"), app, slots::kLongName);
    slots::addIcon(slot, app);
    childTagged(widget(kSpinners), slot.getTag()).removeFromParent();
    // The slot just filled is already counted, so after the third one the count is 3 and the chain
    // ends. While an icon is awaited this line is not reached, and no further slot is taken.
    if (iconCount < kAppsShown) addIcon();
}

void TuiChuView::onEnter() {
    popups::enter(*this, popups::kExitDialog);
}

void TuiChuView::onExit() {
    popups::leave(*this);
}

bool TuiChuView::onTouchBegan(const Touch& touch) {
    if (!touchEnabled) return false;
    for (Node* slot : getSlots()) {
        if (!firstHit(touch, {slot, slot->getChildByName("wan")})) continue;
        setClickNode(slot);
        return true;
    }
    pressFirstHit(touch, {&widget("close"), &widget("tuichu"), &widget("more_apps")});
    return true;
}

void TuiChuView::onTouchEnded(const Touch&) {
    const Node* pressed = getClickNode();
    // A slot is known by its parent and tested first, since its name is that of an app and might
    // equal a button's.
    if (pressed && pressed->getParent() == &widget(kSlots)) {
        slots::openApp(*pressed, AppKind::TuiChu);
    } else if (isClickNode("close")) {
        // The dialog stays for the half second of its slide, and a second press must not start
        // another one.
        touchEnabled = false;
        run(popups::slideOut(popups::Side::Right));
    } else if (isClickNode("tuichu")) {
        sdk().onExit();
    } else if (isClickNode("more_apps")) {
        runningScene().addChild(AppView::create());
    }
}

}  // namespace bonbon

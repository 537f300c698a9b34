/*
 * Shows a row of popular apps in a panel and pauses the main layer's screen beneath it. The
 * RandomFiller base is given the row in onRun and supplies slots and apps to addIcon, which either
 * waits for the icon or places it and asks for the next. Pressing a slot opens its app; the two
 * buttons close the panel or put the app wall on top.
 */
#include "services/promotion/CaiNiXiHuanView.h"

#include "Layers.h"
#include "core/Log.h"
#include "services/promotion/AppView.h"
#include "services/promotion/Popups.h"

namespace bonbon {
namespace {

using slots::part;

constexpr const char* kLayout = "apps/app_zhanshi_heng.csb";
constexpr const char* kSlots = "kuang_root";

void resumeScreen() {
    // There may be no screen; then there is nothing to resume, just as onRun had nothing to pause.
    if (Node* screen = mainLayer().getUINode()) BaseView::game_resume(*screen);
}

}  // namespace

CaiNiXiHuanView::CaiNiXiHuanView()
    : RandomFiller(*this, {.drawnFrom = AppKind::HuoBao, .pollTag = 1202, .retrySeconds = 0.01f}) {}

void CaiNiXiHuanView::onRun() {
    if (Node* screen = mainLayer().getUINode()) game_pause(*screen);
    addGrayLayer();
    Node& ui = loadUI(kLayout);
    ui.run(ReaderManager::getActionFromStudio(kLayout, true));
    slots::dress(board(), slots::areAppsComing());

    const Node& row = part(board(), kSlots);
    spinner = slots::addRovingSpinner(ui, childTagged(row, 0));
    // Hiding also matters to addIcon, which takes a hidden slot for one it has not visited yet.
    hideChildren(row);
    fill(row);
    popups::slideIn(*this);
}

void CaiNiXiHuanView::onListsArrived() {
    // A list can arrive and yet hold nothing, since installed apps are left out. No icon would
    // then ever take the spinner away, so it is done here.
    if (!promotedApps().getList(AppKind::HuoBao).empty()) return;
    slots::dress(board(), false);
    spinner->setVisible(false);
}

void CaiNiXiHuanView::addIcon(Node& slot, const APP_TYPE& app) {
    // Only the first visit gets in here, so the name is set once however often the icon is waited
    // for. The slot is shown before its icon has come.
    if (!slot.isVisible()) {
        logNote("{}", slot.getName());
        for (const Node* piece : slot.getChildren()) logNote("{}", piece->getName());
        slot.setVisible(true);
        slots::showName(slot, part(slot, "name"), app, slots::kShortName);
    }
    if (!app.icon) {
        slots::showSpinnerAt(*spinner, slot);
        return awaitIcon(slot, app, AppKind::HuoBao);
    }
    spinner->setVisible(false);
    slots::addIcon(part(slot, "kuang"), app);
    // The base's version without arguments, which goes on with the filling. It is visible here
    // only through the using-declaration in the class.
    addIcon();
}

void CaiNiXiHuanView::onEnter() {
    popups::enter(*this, popups::kSuggestions);
    // The panel comes by itself. A dialog or a wall that is already open gets the touches first, so it stays in front.
    for (const char* name : {popups::kExitDialog, popups::kWall}) {
        for (Node* popup : childrenNamed(*getParent(), name)) {
            popup->setZ(getZ() + 1);
            popup->setZ(getZ());
        }
    }
}

void CaiNiXiHuanView::onExit() {
    popups::leave(*this);
}

bool CaiNiXiHuanView::onTouchBegan(const Touch& touch) {
    if (!touchEnabled) return false;
    if (!pressFirstHit(touch, getSlots())) {
        pressFirstHit(touch, {&part(board(), "btn_more"), &part(board(), "btn_close")});
    }
    return true;
}

void CaiNiXiHuanView::onTouchEnded(const Touch&) {
    const Node* pressed = getClickNode();
    // Slots are told from the buttons by their parent, not by their names.
    if (pressed && pressed->getParent() == &part(board(), kSlots)) {
        slots::openApp(*pressed, AppKind::HuoBao);
    } else if (isClickNode("btn_close")) {
        // Turned off before the slide starts, so a second press cannot start another. The screen's
        // resumption is handed to the slide.
        touchEnabled = false;
        run(popups::slideOut(popups::Side::Right, resumeScreen));
    } else if (isClickNode("btn_more")) {
        runningScene().addChild(AppView::create());
    }
}

}  // namespace bonbon

/*
 * Keeps hold of a list's cells, marks the chosen one and handles the done button, while the
 * classes built on it supply the sliding and the start of a drag. keepIcons() has to come first,
 * because marking and slot lengths work from the cells and the direction it stores.
 */
#include "kit/ChoiceListView.h"

#include <algorithm>

#include "SoundManager.h"
#include "story/ParManager.h"

namespace bonbon {
namespace {

constexpr float kShortestSlot = 100;
constexpr float kShrinkSeconds = 0.5f;

}  // namespace

void ChoiceListView::onListDropEnded(const Touch&) {
    if (Node* copy = getDropingView()) copy->setVisible(false);
    onDropEnd();
}

void ChoiceListView::onExit() {
    icons.clear();
    DropView::onExit();
}

void ChoiceListView::keepIcons(const std::vector<ListIconView*>& cells, LIST_DIRECTION direction) {
    std::vector<Held<ListIconView>> kept;
    // The new holds are taken before the old ones go, so a cell found in both lists stays held
    // throughout.
    for (ListIconView* cell : cells) kept.push_back(hold(*cell));
    icons = std::move(kept);
    listDirection = direction;
}

float ChoiceListView::slotLength(const Node& cell) const {
    // A cell 80 long still takes 100.
    return std::max(isHorizontal() ? cell.getWidth() : cell.getHeight(), kShortestSlot);
}

void ChoiceListView::markOnly(const ListIconView* chosen) const {
    for (const auto& cell : icons) cell->onClickEffect(cell.get() == chosen);
}

bool ChoiceListView::pressDone(const Touch& touch, float restScale) {
    Node* button = getWidget("btn_ok");
    // While it shrinks, the button has the busy opacity, so a second press does nothing.
    if (!getIsClickNode(button, touch.location) || button->getOpacity() != kOpaque) return false;

    sounds().playEffect("duigou.mp3");
    particles().addParticle("particle_duigou.plist", *button);
    button->stopAllActions();
    button->setOpacity(kBusy);
    button->run(sequence(easeBackOut(scaleTo(kShrinkSeconds, 0)), hide(), [button, restScale] {
        button->setOpacity(kOpaque);
        button->setScale(restScale);
    }));
    setListVisible(false);
    tellParent(kDone);
    return true;
}

}  // namespace bonbon

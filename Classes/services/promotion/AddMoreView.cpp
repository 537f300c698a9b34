/*
 * Fills a column of slots with app icons, one after another, and then lets them wobble in turn.
 * The first slot draws from the new apps and later ones from the popular apps, through the base
 * class. Filling starts in onRun() while the view is still hidden, and play_anim() reveals it.
 * Names and install buttons lie in groups of their own, matched to a slot by tag.
 */
#include "services/promotion/AddMoreView.h"

#include <algorithm>

#include "core/Random.h"

namespace bonbon {
namespace {

constexpr const char* kLayout = "apps/add_more_anim_node.csb";
constexpr const char* kNames = "name_root";
constexpr const char* kInstallButtons = "anzhuang_root";
constexpr float kTouchDiameter = 150;

}  // namespace

AddMoreView::AddMoreView()
    : RandomFiller(*this, {.drawnFrom = AppKind::HuoBao, .pollTag = 1203, .retrySeconds = 0.1f}) {}

void AddMoreView::onRun() {
    const Node& column = slots::part(loadUI(kLayout, ALIGNTYPE::None, SCALETYPE::None), "root");
    setVisible(false);
    for (Node* slot : column.getChildren()) {
        slots::addSpinner(*slot).setPosition(slot->getContentSize().centre());
        slot->setVisible(false);
        partOf(*slot, kInstallButtons).setVisible(false);
    }
    fill(column);
}

Node& AddMoreView::partOf(const Node& slot, const char* group) const {
    // Each slot's tag must appear in both groups, or there is no part to return.
    return childTagged(slots::part(*getUINode(), group), slot.getTag());
}

void AddMoreView::play_anim() {
    setVisible(true);
    getUINode()->run(ReaderManager::getActionFromStudio(kLayout, false), ReaderManager::kTimelineTag);
}

void AddMoreView::addIcon() {
    if (iconCount > 0) return RandomFiller::addIcon();

    // Set before the list is tested: if there are no new apps, the call below finds a count of 1
    // and goes to the base class instead of recursing for ever.
    iconCount = 1;
    const AppList& newApps = promotedApps().getList(AppKind::Xin);
    if (newApps.empty()) return addIcon();
    appIndex = randomBelow(static_cast<int>(newApps.size()));
    addIcon(*getSlots().front(), newApps[appIndex]);
}

void AddMoreView::addIcon(Node& slot, const APP_TYPE& app) {
    slot.setVisible(true);
    // The slot is already visible here, so its spinner shows while the icon is awaited. The count
    // tells which list the app came from, as only the first is drawn from the new ones.
    if (!app.icon) return awaitIcon(slot, app, iconCount == 1 ? AppKind::Xin : AppKind::HuoBao);

    slots::addIcon(slot, app, 1);
    slot.removeChildByName(slots::kSpinner);
    slots::showName(slot, partOf(slot, kNames), app, slots::kShortName);
    partOf(slot, kInstallButtons).setVisible(true);
    // Each finished icon starts the next, and the last one starts the wobbling.
    iconCount < std::ssize(getSlots()) ? addIcon() : wobbleInTurn();
}

void AddMoreView::wobbleInTurn() {
    const auto rest = static_cast<float>(getSlots().size());
    // A wobble takes 0.5 seconds and then rests one second for each slot. With three slots they
    // start at 0, 1 and 2 seconds and each repeats every 3.5, so no two wobble at once.
    const Action wobble = repeatForever(rotateTo(0.15f, 10), rotateTo(0.2f, -10), rotateTo(0.15f, 0), delay(rest));
    float turn = 0;
    for (Node* slot : getSlots()) slot->run(sequence(delay(turn++), wobble));
}

// Any icon before any play button.
bool AddMoreView::onTouchBegan(const Touch& touch) {
    const std::vector<Node*> column = getSlots();
    auto pressed = std::ranges::find_if(
        column, [&](const Node* slot) { return getIsClickNodeCircle(slot, touch.location, kTouchDiameter); });
    if (pressed == column.end()) {
        pressed =
            std::ranges::find_if(column, [&](const Node* slot) { return hits(touch, partOf(*slot, kInstallButtons)); });
    }
    // The slot is remembered even when its install button was hit, so the release handles both
    // alike.
    setClickNode(pressed == column.end() ? nullptr : *pressed);
    return getClickNode() != nullptr;
}

void AddMoreView::onTouchEnded(const Touch&) {
    const Node* slot = getClickNode();
    // The new apps are tried only if the popular ones gave nothing to open.
    if (slot && !slots::openApp(*slot, AppKind::HuoBao)) slots::openApp(*slot, AppKind::Xin);
}

}  // namespace bonbon

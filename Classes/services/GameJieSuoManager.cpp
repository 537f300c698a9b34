/*
 * Answers whether an item is locked, pins padlocks on locked ones and shows tips when they are
 * used. The rows come in through setLockList, and with an empty list each item counts as open.
 */
#include "services/GameJieSuoManager.h"

#include "LanguageManager.h"
#include "Layers.h"
#include "io/Settings.h"
#include "kit/ListIconView.h"
#include "ui/Label.h"

namespace bonbon {
namespace {

constexpr float kTipSeconds = 0.5f;
constexpr float kTipRise = 150;

LockBadgeView& makePadlock(int offer) {
    auto& padlock = make<GameJieSuoLockView>();
    // Gives the badge its name, which pinning needs to replace an older one.
    padlock.addLockPng(offer);
    return padlock;
}

Node& addTip(const std::string& textId) {
    Node& tip = uiLayer().addChild(ReaderManager::getNodeFromStudio("game_ui/csb/tishi_node.csb"));
    childOf<Label>(tip, "tishi_text").setString(textOf(textId));
    tip.setPosition(windowSize().at({0.5f, 0.7f}));
    return tip;
}

}  // namespace

void GameJieSuoLockView::addLockPng(int /*offer*/) {
    add<Sprite>("lock_achievement.png");
    setName("game_lock_icon");
}

void GameJieSuoManager::setCurrentOpen(const std::string& name, int num) {
    const ItemKey key{name, num};
    for (GAMEJIESUO_TYPE& entry : lockList) {
        if (!key.matches(entry)) continue;
        entry.open = true;
        // Saved at once under name and number joined, so "hat" with 3 becomes "hat3". An item
        // without a row saves nothing.
        settings().setBool(entry.savedKey(), true);
    }
}

void GameJieSuoManager::addIconLock(ListIconView& cell) const {
    if (getIconIsLock(cell)) makePadlock(getIconLockOffer(cell)).pinOnCell(cell);
}

void GameJieSuoManager::addNodeLock(Node& node) const {
    if (getNodeIsLock(node)) makePadlock(getNodeLockOffer(node)).pinOnTool(node);
}

void GameJieSuoManager::onClickIconLock(const ListIconView&) const {
    Node& tip = addTip("0_6_3");
    tip.setScale(smallScale());
    // The tip fades while it rises 150 points, scaled like the tip itself, and then removes
    // itself.
    tip.run(sequence(spawn(fadeOut(kTipSeconds), moveBy(kTipSeconds, {0, kTipRise * smallScale()})), removeSelf()));
}

void GameJieSuoManager::onClickNodeLock(const Node&) const {
    addTip("0_2").run(sequence(delay(kTipSeconds), removeSelf()));
}

GAMEJIESUO_TYPE GameJieSuoManager::entryOf(const ItemKey& key) const {
    const GAMEJIESUO_TYPE* entry = findLock(lockList, key);
    return entry ? *entry : GAMEJIESUO_TYPE{key.name, key.num, true};
}

}  // namespace bonbon

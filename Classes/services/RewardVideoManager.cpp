/*
 * Locks certain items until a reward video has been watched. A tap on a locked item remembers it,
 * puts up a wait screen and starts the video; the report of the video's end comes back through
 * onRewardVideoClose, which unlocks the item if the reward was earned. Badges are found by their
 * name, both to show or hide them together and to remove one.
 */
#include "services/RewardVideoManager.h"

#include "Layers.h"
#include "kit/ChoiceListView.h"
#include "services/RewardVideoViews.h"
#include "services/SDKManager.h"
#include "story/ParManager.h"

namespace bonbon {
namespace {

constexpr const char* kLockedLists[] = {"tongkong", "yanying",   "meimao", "jiemao", "saihong",
                                        "toufa",    "xianglian", "yifu",   "xiezi"};
constexpr int kLockedNumbers[] = {0, 2, 4, 6};
constexpr const char* kWaitScreen = "video_loading";
constexpr float kUnlockDelay = 0.2f;

LockBadgeView& makeBadge() {
    auto& badge = make<RewardVideoLockView>();
    badge.addLockPng();
    return badge;
}

}  // namespace

void RewardVideoManager::initLock() {
    for (const std::string list : kLockedLists) {
        // Nine lists with four numbers each make 36 locks, for example
        // "icon_BRELKAMOHuaZhuang_meimao" with 2.
        for (const int num : kLockedNumbers) locks.push_back({"icon_BRELKAMOHuaZhuang_" + list, num});
    }
}

bool RewardVideoManager::getIconIsLock(const ListIconView& icon, bool force) const {
    return isLocked(ItemKey::ofCell(icon), force);
}

bool RewardVideoManager::getNodeIsLock(const Node& node, bool force) const {
    return isLocked(ItemKey::ofNode(node), force);
}

bool RewardVideoManager::isLocked(const ItemKey& key, bool force) const {
    const REWARDVIDEO_TYPE* lock = findLock(locks, key);
    // Without force, an item counts as locked just while the badges are shown. An item that is not
    // listed is open either way.
    return (force || rewardIconVisible) && lock && !lock->unlocked;
}

void RewardVideoManager::setCurrentOpen(const std::string& name, int num) {
    const ItemKey key{name, num};
    // Or-ing keeps locks that are already open from closing again.
    for (REWARDVIDEO_TYPE& lock : locks) lock.unlocked |= key.matches(lock);
}

void RewardVideoManager::addIconLock(ListIconView& icon) const {
    // Forced, so that the badge exists even while badges are hidden and a later change of
    // visibility can reach it.
    if (getIconIsLock(icon, true)) makeBadge().pinOnCell(icon);
}

void RewardVideoManager::addNodeLock(Node& node) const {
    if (getNodeIsLock(node, true)) makeBadge().pinOnTool(node);
}

void RewardVideoManager::setRewardIconVisible(bool visible) {
    // Showing the badges needs a loaded video, but hiding them does not. An unchanged state skips
    // the walk through the scene.
    if (visible == rewardIconVisible || (visible && !sdk().isRewardVideoLoader())) return;
    rewardIconVisible = visible;
    setAllChildRewardVisible(mainLayer());
}

void RewardVideoManager::setAllChildRewardVisible(const Node& root) const {
    // A table keeps the cells that are out of sight outside the scene.
    if (const auto* list = dynamic_cast<const ChoiceListView*>(&root)) {
        for (const auto& cell : list->getIcons()) setAllChildRewardVisible(*cell);
        return;
    }
    for (Node* node : root.getChildren()) {
        if (node->getName() == RewardVideoLockView::kName) node->setVisible(rewardIconVisible);
        setAllChildRewardVisible(*node);
    }
}

void RewardVideoManager::onClickIconLock(ListIconView& icon) {
    onClickNodeLock(icon);
}

void RewardVideoManager::onClickNodeLock(Node& node) {
    if (!sdk().isRewardVideoLoader()) return;
    uiLayer().add<RewardVideoLoadingView>().setName(kWaitScreen);
    // Set before the video starts, because the closing report relies on it.
    openLock = node;
    sdk().showRewardVideo();
}

void RewardVideoManager::onRewardVideoClose(bool rewarded) {
    uiLayer().removeChildByName(kWaitScreen);
    Node* item = openLock.get();
    if (!item || !rewarded) return;
    item->after(kUnlockDelay, [this, item] {
        if (openLock) unlock(*item);
        // Another item may have been tapped meanwhile, and waits for a video of its own.
        if (openLock == item) openLock = nullptr;
    });
}

void RewardVideoManager::unlock(Node& item) {
    const auto* cell = dynamic_cast<const ListIconView*>(&item);
    // The key must be formed as in the lock checks: a cell goes by its icon name and number,
    // another node by its name and tag.
    const ItemKey key = cell ? ItemKey::ofCell(*cell) : ItemKey::ofNode(item);
    setCurrentOpen(key.name, key.num);
    item.removeChildByName(RewardVideoLockView::kName);
    particles().addChuXianParticle(item);
}

}  // namespace bonbon

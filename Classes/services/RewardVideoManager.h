#pragma once

#include <string>
#include <vector>

#include "core/Singleton.h"
#include "services/ItemLocks.h"

namespace bonbon {

struct REWARDVIDEO_TYPE {
    std::string name;
    int num = 0;
    bool unlocked = false;
};

// Locks some items behind a rewarded video: watching one to its end frees the item for the rest of the run. The locks
// apply, and their badges show, only while the Java side has a video ready.
class RewardVideoManager : public Singleton<RewardVideoManager> {
public:
    RewardVideoManager() { initLock(); }

    // With `force`, also while the locks do not apply.
    bool getIconIsLock(const ListIconView& icon, bool force = false) const;
    bool getNodeIsLock(const Node& node, bool force = false) const;
    void setCurrentOpen(const std::string& name, int num);

    // ---- Badges.

    void addIconLock(ListIconView& icon) const;
    void addNodeLock(Node& node) const;
    bool getRewardIconVisible() const { return rewardIconVisible; }
    void setRewardIconVisible(bool visible);
    void setAllChildRewardVisible(const Node& root) const;

    // ---- The video.

    void onClickIconLock(ListIconView& icon);
    void onClickNodeLock(Node& node);
    void onRewardVideoClose(bool rewarded);

    // The item that the video is being watched for.
    Node* getOpenLock() const { return openLock.get(); }
    void setOpenLock(Node* item) { openLock = item; }
    // Whether a video is ready.
    bool getRewardVideoSuccess() const { return rewardVideoSuccess; }
    void setRewardVideoSuccess(bool ready) { rewardVideoSuccess = ready; }

private:
    void initLock();
    bool isLocked(const ItemKey& key, bool force) const;
    void unlock(Node& item);

    std::vector<REWARDVIDEO_TYPE> locks;
    Handle<Node> openLock;
    bool rewardIconVisible = false;
    bool rewardVideoSuccess = false;
};

inline RewardVideoManager& videoLocks() {
    return RewardVideoManager::getInstance();
}

}  // namespace bonbon

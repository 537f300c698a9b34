#pragma once

#include "services/ItemLocks.h"

namespace bonbon {

// The badge on an item that a video unlocks.
class RewardVideoLockView : public LockBadgeView {
public:
    static constexpr const char* kName = "lock_rewardvideo";

    void addLockPng();
};

// The spinner that holds every touch until the video has ended.
class RewardVideoLoadingView : public SUIView {
public:
    bool onTouchBegan(const Touch&) override { return true; }

private:
    void onRun() override;
};

// The notice that there is no video to watch.
class RewardVideoFailView : public SUIView {
public:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void onRun() override;
};

}  // namespace bonbon

/*
 * Builds the badge, the spinner and the notice that go with unlocking videos. The spinner and the
 * notice add a grey layer first, so that their own pictures lie above it.
 */
#include "services/RewardVideoViews.h"

#include "LanguageManager.h"
#include "Motions.h"
#include "ScreenManager.h"
#include "services/RewardVideoManager.h"

namespace bonbon {

void RewardVideoLockView::addLockPng() {
    add<Sprite>(languages().getCurrentLanguage() == LANGUAGE_TYPE::Chinese ? "lock_adZ.png" : "lock_ad.png");
    setName(kName);
    setVisible(videoLocks().getRewardIconVisible());
}

void RewardVideoLoadingView::onRun() {
    addGrayLayer();
    Sprite& spinner = add<Sprite>("rewardvideo/video_loading.png");
    spinner.setPosition(windowCentre());
    spinner.setScale(ScreenManager::getScreenBigScale(kUprightLayout));
    spinner.run(spinForever(2));
}

void RewardVideoFailView::onRun() {
    addGrayLayer();
    loadUI("rewardvideo/videofail.csb");
}

bool RewardVideoFailView::onTouchBegan(const Touch& touch) {
    pressFirstHit(touch, {&child("ok")});
    // Also true for a miss, so the notice claims the touch either way.
    return true;
}

void RewardVideoFailView::onTouchEnded(const Touch&) {
    if (getClickNode()) removeFromParent();
}

}  // namespace bonbon

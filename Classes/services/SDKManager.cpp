/*
 * Carries calls from the game to the Java helper class and takes its reports about ads. Two flags
 * hold the banner's state, wanted and loaded, and changeBanner() lifts the main layer only when
 * both are set. Hiding or closing the banner clears both and lowers the layer again. Whether a
 * rewarded video is ready is kept in the video locks, not here.
 */
#include "services/SDKManager.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>

#include "DataManager.h"
#include "LanguageManager.h"
#include "Layers.h"
#include "ScreenManager.h"
#include "SoundManager.h"
#include "core/Log.h"
#include "host/Host.h"
#include "host/JavaSide.h"
#include "services/JavaClasses.h"
#include "services/RewardVideoManager.h"
#include "services/promotion/AppManager.h"

namespace bonbon {
namespace {

constexpr float kClosedBannerStaysAway = 60;

// The number that the answer starts with, or 0. Nothing when the method is missing.
std::optional<int> askNumber(std::string_view method) {
    using Limits = std::numeric_limits<int>;
    const std::optional<std::string> answer = host().java->ask({kAppHelper, method});
    if (!answer) return std::nullopt;
    // The number ends at the first character that is no digit, so "96px" gives 96 and "abc" gives
    // 0. A value outside int is clamped rather than cut: "3000000000" becomes 2147483647.
    return static_cast<int>(
        std::clamp<long long>(std::strtoll(answer->c_str(), nullptr, 10), Limits::min(), Limits::max()));
}

void showPlaceholders(bool shown) {
    const Node* scene = director().getRunningScene();
    if (!scene) return;
    for (const char* name : {SDKManager::kBannerStrip, SDKManager::kBannerMark}) {
        if (Node* placeholder = scene->getChildByName(name)) placeholder->setVisible(shown);
    }
}

void setVideoReady(bool ready) {
    videoLocks().setRewardVideoSuccess(ready);
    videoLocks().setRewardIconVisible(ready);
}

}  // namespace

void SDKManager::callJava(std::string_view method) {
    host().java->call({kAppHelper, method});
}

void SDKManager::showBanner() {
    // Scenes that stand before Cooking in the enum get no banner, nor does any scene while the
    // closed flag is set.
    if (gameState().getBannerClose() || screens().getCurrentScene() < CURRENTSCENE::Cooking) return;
    changeBanner();
    bannerVisible = true;
    callJava("showBanner");
}

void SDKManager::hideBanner() {
    forgetBanner();
    callJava("hideBanner");
}

void SDKManager::changeBanner() {
    if (!bannerSuccess || !bannerVisible) return;
    showPlaceholders(true);
    // Without an answer from Java the height is 0, and the layer stays down.
    mainLayer().setY(static_cast<float>(getBannerHeight()));
}

void SDKManager::forgetBanner() {
    showPlaceholders(false);
    mainLayer().setY(0);
    bannerVisible = false;
    bannerSuccess = false;
}

int SDKManager::getBannerHeight() {
    return askNumber("getBannerHeight").value_or(0);
}

void SDKManager::onBannerSuccess() {
    // A repeated report ends here, so it does not ask Java for the height again.
    if (bannerSuccess) return;
    bannerSuccess = true;
    changeBanner();
}

void SDKManager::onBannerClose() {
    forgetBanner();
    gameState().setBannerClose(true);
    gameState().setBannerCloseTime(false);
    // When the 60 seconds are over only the time flag changes; the closed flag, which showBanner()
    // tests, is not cleared here.
    runningScene().after(kClosedBannerStaysAway, [] { gameState().setBannerCloseTime(true); });
}

void SDKManager::onSplashClose() {
    // A splash that closes during any other scene must not pull the player back to the title.
    if (screens().getCurrentScene() != CURRENTSCENE::Logo) return;
    runningScene().after(0.3f, [] { screens().changeScene(CURRENTSCENE::Title, true); });
}

void SDKManager::showChaYeAds() {
    switch (screens().getCurrentScene()) {
        case CURRENTSCENE::Cooking:
        case CURRENTSCENE::Fishing: return showATInterstial();
        case CURRENTSCENE::Fireworks:
        case CURRENTSCENE::Volcano:
        case CURRENTSCENE::MakeUp: return showInterstial();
        default: break;
    }
}

void SDKManager::showATInterstial() {
    if (!gameState().getIsATInterstitialSuccess()) return showInterstial();
    // Cleared before the call, so one ready report serves one showing. Until the flag is set
    // again, later calls go to showInterstial().
    gameState().setIsATInterstitialSuccess(false);
    callJava("showATInterstitial");
}

bool SDKManager::isRewardVideoLoader() const {
    return videoLocks().getRewardVideoSuccess();
}

void SDKManager::onRewardVideoSuccess() {
    setVideoReady(true);
}

void SDKManager::showRewardVideo() {
    sounds().stopBgSoundAD();
    // Showing uses the video up, so locks and badges go off now and return with the next
    // onRewardVideoSuccess().
    setVideoReady(false);
    callJava("showRewardVideo");
}

void SDKManager::onRewardVideoClose(bool rewarded) {
    sounds().playBgSoundAD();
    videoLocks().onRewardVideoClose(rewarded);
}

void SDKManager::onApp(const std::string& appLink, const std::string& packageName, bool isRecommend) {
    const bool selfRecommend = promotedApps().getSelfRecommend();
    logNote("onApp: isRecommend = {:d}, selfRecommend = {:d}", isRecommend, selfRecommend);
    if (isRecommend && selfRecommend) {
        host().java->call({kAppHelper, "onDownApp"}, packageName);
    } else {
        host().java->call({kAppHelper, "onApp"}, appLink);
    }
}

// Any answer but a language's number leaves the language as it is.
void SDKManager::getLanguage() {
    // No answer and an answer without a number both become 0, which the range test below rejects.
    const int number = askNumber("getLanguage").value_or(0);
    if (number >= 1 && number <= LanguageManager::kLanguageCount) languages().applyLanguageNumber(number);
}

}  // namespace bonbon

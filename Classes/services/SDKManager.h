#pragma once

#include <string>
#include <string_view>

#include "core/Singleton.h"

namespace bonbon {

// The bridge to the app's Java side, with the rules of the banner, the interstitials and the splash ad.
class SDKManager : public engine::Singleton<SDKManager> {
public:
    // The scene's two placeholders for the banner.
    static constexpr const char* kBannerStrip = "banner_bg";
    static constexpr const char* kBannerMark = "__ads";

    // ---- The banner. The screen is lifted above it once it is both wanted and loaded.

    void showBanner();
    void hideBanner();
    void changeBanner();
    int getBannerHeight();
    void onBannerSuccess();
    // The player closed it, so it stays away for a while.
    void onBannerClose();

    bool getBannerVisible() const { return bannerVisible; }
    void setBannerVisible(bool wanted) { bannerVisible = wanted; }
    bool getBannerSuccess() const { return bannerSuccess; }
    void setBannerSuccess(bool loaded) { bannerSuccess = loaded; }

    // ---- Ads over the whole screen.

    void showSplash() { callJava("showSplash"); }
    void onSplashClose();
    // The interstitial, if any, that the current scene opens with.
    void showChaYeAds();
    // From the second network if it has one ready, else from the first.
    void showATInterstial();
    void showInterstial() { callJava("showInterstitial"); }

    // ---- The rewarded video, which unlocks an item.

    void addRewardVideo() { callJava("addRewardVideo"); }
    // Whether one is ready.
    bool isRewardVideoLoader() const;
    void onRewardVideoSuccess();
    void showRewardVideo();
    // `rewarded` if it was watched to its end.
    void onRewardVideoClose(bool rewarded);

    // ---- The rest of the app.

    // Asks for the system's language and applies it.
    void getLanguage();
    void onAllInit() { callJava("onAllInit"); }
    void showCommon() { callJava("showCommon"); }
    // The store's rating page.
    void onCommon() { callJava("onCommon"); }
    // The privacy policy, and the one for children.
    void onYinSiZhengCe() { callJava("onYinSiZhengCe"); }
    void onYinSiZhengCeErTong() { callJava("onYinSiZhengCeErTong"); }
    // Takes the player to a promoted app: by its package if both it and this app are recommended, else by its link.
    void onApp(const std::string& appLink, const std::string& packageName, bool isRecommend);
    void showAuthority() { callJava("showAuthority"); }
    void showExit() { callJava("showExit"); }
    void onExit() { callJava("onExit"); }

private:
    static void callJava(std::string_view method);
    void forgetBanner();

    bool bannerVisible = false;
    bool bannerSuccess = false;
};

inline SDKManager& sdk() {
    return SDKManager::getInstance();
}

}  // namespace bonbon

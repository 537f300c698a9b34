/*
 * Plays local layouts in place of ads and sends the game the callbacks it expects through
 * callNative(). Interstitials and videos open as a Page, whose closing callback reports the
 * outcome, while the banner is a child of the running scene, found again by its name. A video also
 * runs a timer on its page, and a flag shared with the closing callback tells whether it ran to
 * its end.
 */
#include "desktop/DemoAds.h"

#include <cmath>

#include "GameHelper.h"
#include "desktop/Overlay.h"
#include "desktop/Page.h"
#include "layout/SceneFile.h"
#include "services/NativeEntryPoints.h"
#include "ui/LoadingBar.h"

namespace bonbon::desktop::ads {
namespace {

constexpr const char* kBanners = "ADBannerManager";
constexpr const char* kFirstNetwork = "ADInterstialManager";
constexpr const char* kSecondNetwork = "ADATInterstialManager";
constexpr const char* kVideos = "ADRewardVideoManager";

constexpr const char* kBannerName = "demo_banner";
constexpr float kBannerHeight = 60;  // in layout points
constexpr float kVideoSeconds = 5;
constexpr float kWhole = 100;

// The strip at the bottom of the window.
class Banner : public Closable {
public:
    Banner() : Closable(kBannerPriority) {}

private:
    void init() override {
        // The strip is scaled to the rounded height that the game is told: at a height of 90 its
        // centre lies at 45 and its scale is 90 / 60 = 1.5.
        const auto height = static_cast<float>(getBannerHeight());
        setName(kBannerName);
        loadLayout("desktop/banner.csb", {windowCentre().x, height / 2}, height / kBannerHeight);
    }

    void close() override {
        removeFromParent();
        callNative(kBanners, "onBannerClose");
    }
};

Page& playAd(const std::string& file, std::function<void()> onClosed) {
    Page& page = Page::open(file, std::move(onClosed));
    // The timeline loops, so the ad goes on moving until its page is closed.
    page.getLayout().run(timeline(file, {.loop = true}));
    return page;
}

void playInterstitial(const char* network) {
    // The callback runs once the page has gone and the game has resumed. It reports the close
    // first, then that the next ad is ready.
    playAd("desktop/interstitial.csb", [network] {
        callNative(network, "onInterstitialCloseComplete");
        callNative(network, "onInterstitialSuccess");
    });
}

}  // namespace

void load() {
    callNative(kSecondNetwork, "onInterstitialSuccess");
    callNative(kVideos, "onRewardVideoSuccess");
}

int getBannerHeight() {
    return static_cast<int>(std::lround(kBannerHeight * smallScale()));
}

void showBanner() {
    // Takes away the banner already there, so that two calls in a row leave one.
    hideBanner();
    runningScene().addChild(make<Banner>(), kBannerZ);
    callNative(kBanners, "onBannerSuccess");
}

void hideBanner() {
    runningScene().removeChildByName(kBannerName);
}

void showInterstitial() {
    playInterstitial(kFirstNetwork);
}

void showATInterstitial() {
    playInterstitial(kSecondNetwork);
}

void showRewardVideo() {
    // Shared because both the closing callback and the timer need it after this function has
    // returned.
    const auto watched = std::make_shared<bool>(false);
    Page& page = playAd("desktop/video.csb", [watched] {
        callNative(kVideos, *watched ? "onRewardVideoCloseComplete" : "onRewardVideoClose");
        callNative(kVideos, "onRewardVideoSuccess");
    });
    const auto fill = [](Node& node, float progress) {
        childOf<LoadingBar>(node, "progress").setPercent(progress * kWhole);
    };
    // Run on the page itself, whose close() stops its actions. Closing early therefore ends the
    // timer before the flag is set, and the game hears onRewardVideoClose.
    page.run(sequence(tween(kVideoSeconds, fill), [&page, watched] {
        *watched = true;
        page.close();
    }));
}

}  // namespace bonbon::desktop::ads

/*
 * Routes reports from the Java side to the game by class and method name. callNative searches one
 * constant table and runs the handler it finds before returning, with the text passed along.
 */
#include "services/NativeEntryPoints.h"

#include "DataManager.h"
#include "services/SDKManager.h"
#include "services/promotion/AppManager.h"

namespace bonbon {
namespace {

using Text = const std::string&;

// Makes a report known without acting on it, so callNative still answers true.
void ignore(Text) {}

void setAppList(Text packages) {
    // The packages arrive as one text, such as "a,b", and are split at the commas.
    gameState().setAppList(DataManager::getStringVector(packages, ","));
    promotedApps().addXinAppHttp();
    promotedApps().addHuoBaoAppHttp();
    promotedApps().addTuiChuAppHttp();
}

// The same method name occurs under several classes with different effects, so both names must
// match. A video's complete close reports true, while a plain close or a failure reports false.
// Lambdas here must capture nothing, because the table holds plain function pointers.
constexpr NativeEntryPoint kEntryPoints[] = {
    {"ADSplashActivity", "onSplashClose", [](Text) { sdk().onSplashClose(); }},
    {"ADBannerManager", "onBannerSuccess", [](Text) { sdk().onBannerSuccess(); }},
    {"ADBannerManager", "onBannerClose", [](Text) { sdk().onBannerClose(); }},
    {"ADInterstialManager", "onInterstitialSuccess", ignore},
    {"ADInterstialManager", "onInterstitialCloseComplete", ignore},
    {"ADATInterstialManager", "onInterstitialSuccess", [](Text) { gameState().setIsATInterstitialSuccess(true); }},
    {"ADATInterstialManager", "onInterstitialCloseComplete", ignore},
    {"ADRewardVideoManager", "onRewardVideoSuccess", [](Text) { sdk().onRewardVideoSuccess(); }},
    {"ADRewardVideoManager", "onRewardVideoCloseComplete", [](Text) { sdk().onRewardVideoClose(true); }},
    {"ADRewardVideoManager", "onRewardVideoClose", [](Text) { sdk().onRewardVideoClose(false); }},
    {"ADRewardVideoManager", "onRewardVideoFailed", [](Text) { sdk().onRewardVideoClose(false); }},
    {"APPListManager", "setAppList", setAppList},
};

}  // namespace

std::span<const NativeEntryPoint> nativeEntryPoints() {
    return kEntryPoints;
}

bool callNative(std::string_view className, std::string_view method, const std::string& text) {
    for (const NativeEntryPoint& entry : kEntryPoints) {
        if (entry.className != className || entry.method != method) continue;
        entry.handle(text);
        return true;
    }
    return false;
}

}  // namespace bonbon

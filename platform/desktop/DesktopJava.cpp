/*
 * Answers the game's Java calls with desktop actions. Calls are looked up by name in a table
 * filled once by the constructor, and run from the overlay's timer on a later step; questions go
 * through ask() and are answered on the spot. The photo path links the two: ask() chooses and
 * remembers it, and later calls look whether a file has appeared there.
 */
#include "desktop/DesktopJava.h"

#include <fmt/chrono.h>

#include "GameHelper.h"
#include "desktop/DemoAds.h"
#include "desktop/Links.h"
#include "desktop/Overlay.h"
#include "desktop/Page.h"
#include "desktop/User.h"
#include "host/Host.h"
#include "services/NativeEntryPoints.h"
#include "services/Server.h"
#include "ui/Label.h"

namespace bonbon::desktop {
namespace {

namespace fs = std::filesystem;

void endSplash() {
    // No other app is installed here, but the game asks for its lists only once it has been told so.
    if (server().isSet()) callNative("APPListManager", "setAppList", "");
    callNative("ADSplashActivity", "onSplashClose");
}

// Both pages say what this very run does: where it saves, and whom it asks.
void showPolicy(const std::string& file) {
    Node& layout = Page::open(file).getLayout();
    // With a server set the offline row goes, and without one the online row.
    layout.removeChildByName(server().isSet() ? "page_offline" : "page_online");

    const std::pair<const char*, std::string> details[] = {{"page_stored", host().writableFolder},
                                                           {"page_photos", userPicturesFolder()},
                                                           {"page_online", server().getAddress()}};
    // The row removed above is not found here, and its detail is skipped.
    for (const auto& [name, detail] : details) {
        if (const Node* row = layout.getChildByName(name)) childOf<Label>(*row, "detail").setString(detail);
    }
}

// Looks at the link itself and does not follow it, so a symbolic link to a missing file still
// counts as taken.
bool isTaken(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

}  // namespace

DesktopJava::DesktopJava(bool demo, std::function<void()> quit) : demo(demo) {
    // Looks at the disk when it runs, not when the table is built, so it reports on the latest
    // photo. It holds this object's address, which is one reason why the class cannot be copied.
    const auto announcePhoto = [this] { showNotice(isTaken(photo) ? "photo_saved" : "photo_failed"); };
    // The keys are views of string literals, which live as long as the program.
    methods = {
        {"showSplash", endSplash},
        {"onExit", std::move(quit)},
        {"onYinSiZhengCe", [] { showPolicy("desktop/policy.csb"); }},
        {"onYinSiZhengCeErTong", [] { showPolicy("desktop/children.csb"); }},
        {"showCommon", [] { showNotice("thanks"); }},
        {"onCommon", [] { showNotice("no_store"); }},
        {"onDownApp", [] { showNotice("no_store"); }},
        {"savePrintScreen", announcePhoto},
        {"sendEmailPrintScreen", announcePhoto},
    };
    if (demo) {
        methods.insert({
            {"onAllInit", ads::load},
            {"showBanner", ads::showBanner},
            {"hideBanner", ads::hideBanner},
            {"showInterstitial", ads::showInterstitial},
            {"showATInterstitial", ads::showATInterstitial},
            {"showRewardVideo", ads::showRewardVideo},
        });
    } else {
        // The game has silenced its music and waits for an answer.
        methods["showRewardVideo"] = [] { callNative("ADRewardVideoManager", "onRewardVideoFailed"); };
    }
}

void DesktopJava::call(JavaMethod method) {
    // A method without an entry is ignored.
    if (const auto found = methods.find(method.name); found != methods.end()) overlay().after(0, found->second);
}

void DesktopJava::call(JavaMethod method, const std::string& argument) {
    // Other methods make no use of the argument and go by their name alone.
    if (method.name != "onApp") return call(method);
    // The text is captured by value, since the caller's string may be gone by the time this runs.
    overlay().after(0, [argument] { showNotice(openInBrowser(argument) ? "link_opened" : "link_failed"); });
}

std::optional<std::string> DesktopJava::ask(JavaMethod method) {
    if (method.name == "getLanguage") return std::to_string(static_cast<int>(userLanguage()));
    // Without demo ads there is no banner, so it takes no room.
    if (method.name == "getBannerHeight") return std::to_string(demo ? ads::getBannerHeight() : 0);
    if (method.name == "getSDPictures") return choosePhotoPath();
    return std::nullopt;
}

std::string DesktopJava::choosePhotoPath() {
    const fs::path folder = userPicturesFolder();
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    const std::string stem = fmt::format("bonbon-isle-{:%Y-%m-%d-%H%M%S}", fmt::localtime(std::time(nullptr)));
    fs::path path = folder / (stem + ".png");
    // A second photo within the same second gets "-2" before its extension, the next "-3". The
    // last path given out is avoided even while no file is there yet.
    for (int number = 2; isTaken(path) || path == photo; ++number)
        path = folder / fmt::format("{}-{}.png", stem, number);
    // Remembered before the check below is queued, and read again by savePrintScreen and
    // sendEmailPrintScreen.
    photo = path;

    // The game writes the file at once, and says nothing more if it cannot.
    overlay().after(0, [this] {
        if (!isTaken(photo)) showNotice("photo_failed");
    });
    return photo;
}

}  // namespace bonbon::desktop

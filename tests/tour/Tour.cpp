/*
 * Plays parts of the game inside gtest cases and saves numbered pictures of them. The constructor
 * turns the global tourOptions into settings, Java answers and a step hook, so main has to parse
 * the command line before the tests run. A chapter takes a picture at once with snap, or arms
 * film, whose countdown afterStep works off as the game goes on. Both share one counter, so the
 * file names follow the order in which the pictures were taken.
 */
#include "tour/Tour.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "Layers.h"
#include "input/Input.h"
#include "io/Settings.h"
#include "services/NativeEntryPoints.h"
#include "services/promotion/AppManager.h"
#include "support/LoopbackServer.h"
#include "support/StepWatcher.h"

namespace bonbon {
namespace {

constexpr Colour kBannerGrey{90, 90, 100, 255};

// The Java side draws the banner, so a grey one of the usual shape stands in for it.
void paintBanner(Image& window, int height) {
    // The banner is eight times as wide as it is high: in a window 1280 wide, a height of 90
    // leaves a margin of 280 on each side. If it does not fit, the margin is 0 and the grey runs
    // from edge to edge.
    const int margin = std::max(0, (window.getWidth() - height * 8) / 2);
    for (int row = window.getHeight() - height; row < window.getHeight(); ++row) {
        for (int column = margin; column < window.getWidth() - margin; ++column) window.at(column, row) = kBannerGrey;
    }
}

}  // namespace

Tour::Tour() : GameTest({.size = tourOptions.size}) {
    settings().setInt("language", tourOptions.language);
    headless.java().setAnswer("getBannerHeight", std::to_string(tourOptions.banner));
    stepWatcher = [this] { afterStep(); };
}

Tour::~Tour() {
    // The hook holds this, so it must be gone before the tour is, or a later step would call into
    // a destroyed object.
    stepWatcher = nullptr;
}

void Tour::visit(CURRENTSCENE scene) {
    launchInto(scene, {.server = tourOptions.server, .seed = 1});
}

void Tour::fetchApps() {
    callNative("APPListManager", "setAppList", "");
    const auto isComplete = [](AppKind kind) {
        // all_of is true for an empty list, so the arrival has to be asked for as well as the
        // icons.
        return promotedApps().hasArrived(kind) &&
               std::ranges::all_of(promotedApps().getList(kind), [](auto& app) { return bool(app.icon); });
    };
    EXPECT_TRUE(LoopbackServer::stepUntil([&] {
        return std::ranges::all_of(std::array{AppKind::TuiChu, AppKind::Xin, AppKind::HuoBao}, isComplete);
    }));
}

void Tour::snap(const std::string& subject) {
    Image window = headless.screenshot();
    // The main layer's height above zero is taken as the banner's, so nothing is painted while the
    // layer sits at 0.
    paintBanner(window, static_cast<int>(mainLayer().getY()));
    const char* chapter = testing::UnitTest::GetInstance()->current_test_info()->name();
    EXPECT_TRUE(window.savePng(tourOptions.folder / fmt::format("{}-{:02}-{}.png", chapter, ++shotsTaken, subject)));
}

void Tour::snapPromotion() {
    input().releaseBackKey();
    wait(1);
    snap("exit");
    tap("more_apps");
    wait(2);
    snap("wall");
    input().releaseBackKey();
    wait(1.5f);
    tap("close");
    wait(1);
    screens().changeScene(CURRENTSCENE::Stage, false);
    wait(4);
    snap("suggestions");
}

void Tour::film(const std::string& subject, float seconds, int count) {
    filmed = subject;
    // Pace shortens the interval and raises the count alike, so the same stretch of play is
    // covered: 12 pictures 2 seconds apart become, at pace 2, 24 pictures 1 second apart.
    interval = toTicks(seconds / tourOptions.pace);
    nextShot = director().now() + interval;
    shotsLeft = static_cast<int>(std::ceil(static_cast<float>(count) * tourOptions.pace));
}

void Tour::afterStep() {
    const Texts calls = takeJavaCalls();
    // Answers for the Java side: a request to show the banner is met by one of the chosen height,
    // unless that is 0.
    if (tourOptions.banner > 0 && std::ranges::count(calls, "showBanner") > 0) loadBanner(tourOptions.banner);
    if (shotsLeft == 0 || director().now() < nextShot) return;
    --shotsLeft;
    // Counted from the planned time and not from now, so one late picture does not push back those
    // after it.
    nextShot += interval;
    snap(filmed);
}

}  // namespace bonbon

int main(int argc, char** argv) {
    // Goes first because it takes gtest's own flags out of argv, which the parser below would
    // refuse as unknown.
    testing::InitGoogleTest(&argc, argv);
    auto& options = bonbon::tourOptions;
    CLI::App command("Plays one chapter of the tour; tools/tour runs them all.");
    command.add_option("--width", options.size.width);
    command.add_option("--height", options.size.height);
    command.add_option("--language", options.language);
    command.add_option("--banner", options.banner);
    // film divides by the pace, so zero must not get through.
    command.add_option("--pace", options.pace)->check(CLI::PositiveNumber);
    command.add_option("--server", options.server);
    command.add_option("--out", options.folder);
    CLI11_PARSE(command, argc, argv);
    return RUN_ALL_TESTS();
}

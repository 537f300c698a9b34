#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <utility>

#include "Benchmark.h"
#include "RealGame.h"
#include "Tour.h"
#include "game/players/StagePlayer.h"
#include "sdl/Heap.h"
#include "services/PingFenView.h"

namespace bench {
namespace {

using namespace bonbon;

constexpr int kSceneChanges = 200;
constexpr int kChangesPerLine = 2 * kScreenCount;

struct BareWindow {
    double cleared = 0;
    double drawnInto = 0;
};

BareWindow measureBareWindow() {
    const auto program = std::filesystem::canonical("/proc/self/exe").replace_filename("bare-window");
    const std::string command =
        fmt::format("SDL_VIDEODRIVER=offscreen '{}' {} {}", program.string(), windowSize().width, windowSize().height);
    const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
    BareWindow bare;
    if (!output || std::fscanf(output.get(), "%lf %lf", &bare.cleared, &bare.drawnInto) != 2) {
        throw std::runtime_error("the bare window did not open");
    }
    return bare;
}

// The kernel's own record of the largest resident size, so that nothing within a frame is missed. It starts afresh.
double takePeakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != "VmHWM:";) continue;
    double kibibytes = 0;
    status >> kibibytes;
    std::ofstream("/proc/self/clear_refs") << 5;
    return kibibytes * 1024 / 1e6;
}

// A player closes what a screen opens over itself, which would otherwise pile up over the screens that follow: the
// map's rating prompt, which would also catch the touches meant for the others, and the stage's suggested apps.
void settleIn(CURRENTSCENE screen) {
    if (screen == CURRENTSCENE::Stage) {
        stage::begin();
    } else {
        GameTest::wait(0.5f);
    }
    if (const auto* prompt = GameTest::findView<PingFenView>()) {
        GameTest::tap(prompt->child("quxiao"));
        GameTest::wait(1);
    }
}

void run() {
    std::vector<double> sizes;
    // Every frame is drawn, as in play: software OpenGL takes memory of its own for what it draws.
    RealGame game([&](const RealGame::Frame&) { sizes.push_back(platform::residentBytes() / 1e6); });
    const BareWindow bare = measureBareWindow();
    const auto report = [&](std::string_view name) {
        fmt::print("{:20}{:8.1f}{:8.1f}\n", name, median(std::exchange(sizes, {})) - bare.cleared,
                   takePeakMegabytes() - bare.cleared);
        std::fflush(stdout);
    };

    fmt::print("A bare SDL window takes {:.1f} MB, and {:.1f} MB more once it has drawn one sprite.\n", bare.cleared,
               bare.drawnInto - bare.cleared);
    fmt::print("MB over the first figure; the budget is 100.\n{:>28}{:>8}\n", "median", "peak");
    tour(game, report);
    // Every other round goes behind the loading view, so each line covers the same changes.
    for (int change = 0; change < kSceneChanges; ++change) {
        GameTest::stepAfter([&] { screens().changeScene(nthScreen(change), change / kScreenCount % 2 == 1); });
        GameTest::waitForScene(nthScreen(change));
        settleIn(nthScreen(change));
        if ((change + 1) % kChangesPerLine == 0) report(fmt::format("{} scene changes", change + 1));
    }
}

const Benchmark memory("memory", "resident size on every screen, and over 200 scene changes", run);

}  // namespace
}  // namespace bench

/*
 * Plays the game through the tour and prints a row of frame times for each visit. The callback
 * given to RealGame adds every frame to one shared Samples; when a visit ends, the tour's callback
 * boils that down to a row and empties it, so no frame counts towards two visits. The first two
 * lines printed are the heading and the budget that the rows are to be held against.
 */
#include <fmt/core.h>

#include <algorithm>
#include <numeric>

#include "Benchmark.h"
#include "RealGame.h"
#include "StraightToSdl.h"
#include "Tour.h"

namespace bench {
namespace {

// Drawing a frame twice disturbs the caches for the next one, and takes time.
constexpr int kFramesPerComparison = 7;

struct Samples {
    std::vector<double> logic, whole, ratios;
    int drawn = 0;
    int leftOut = 0;  // of the frames in a row that the window did not draw
    int mostLeftOut = 0;
    int allLeftOut = 0;
};

double mean(const std::vector<double>& samples) {
    return std::reduce(samples.begin(), samples.end()) / samples.size();
}

// The highest of the medians of each second's samples.
double inBusiestSecond(const std::vector<double>& samples) {
    double most = 0;
    // The windows overlap by half, so a busy spell that straddles two of them still fills a good
    // part of a third. Samples that do not fill a second give 0.
    for (auto first = samples.begin(); samples.end() - first >= engine::kStepsPerSecond;
         first += engine::kStepsPerSecond / 2) {
        most = std::max(most, median({first, first + engine::kStepsPerSecond}));
    }
    return most;
}

void run() {
    Samples samples;
    RealGame game([&](const RealGame::Frame& frame) {
        samples.logic.push_back(frame.logic);
        samples.whole.push_back(frame.whole);
        // A drawn frame ends the row: left out, left out, drawn counts 1, 2, 0 and leaves
        // mostLeftOut at 2.
        samples.leftOut = frame.drawn ? 0 : samples.leftOut + 1;
        samples.allLeftOut += frame.drawn ? 0 : 1;
        samples.mostLeftOut = std::max(samples.mostLeftOut, samples.leftOut);
        // Only drawn frames are counted, so the 7th, the 14th and so on are drawn again by SDL
        // alone, from the list the game has just shown.
        if (frame.drawn && ++samples.drawn % kFramesPerComparison == 0) {
            samples.ratios.push_back(frame.shown / timeStraightToSdl(game.getRenderer(), game.getList()));
        }
    });

    constexpr auto kHeading = "{:10}{:>8}{:>15}{:>15}{:>15}{:>15}{:>15}{:>15}\n";
    fmt::print(kHeading, "", "frames", "logic: mean", "busiest", "whole frame", "against SDL", "longest frame",
               "left out");
    fmt::print(kHeading, "budget", "", "0.5 ms", "0.5 ms", "", "1.10", "50 ms", "in a row / all");
    tour(game, [&](std::string_view name) {
        fmt::print("{:10}{:8}{:12.3f} ms{:12.3f} ms{:12.1f} ms{:15.3f}{:12.1f} ms{:>15}\n", name, samples.whole.size(),
                   mean(samples.logic), inBusiestSecond(samples.logic), inBusiestSecond(samples.whole),
                   median(samples.ratios), std::ranges::max(samples.whole),
                   fmt::format("{} / {}", samples.mostLeftOut, samples.allLeftOut));
        samples = {};
    });
}

const Benchmark screens("screens", "the time that a frame takes on every screen, as it is played", run);

}  // namespace
}  // namespace bench

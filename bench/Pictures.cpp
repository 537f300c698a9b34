/*
 * Times the making of three kinds of picture: a canvas that is uploaded, labels in six languages
 * and backdrops decoded from their files.
 */
#include <fmt/core.h>

#include <algorithm>

#include "Benchmark.h"
#include "graphics/Decoding.h"
#include "graphics/DrawList.h"
#include "graphics/Texture.h"
#include "headless/Headless.h"
#include "io/Files.h"
#include "ui/Label.h"

namespace bench {
namespace {

using namespace engine;

void timeCanvas() {
    constexpr int kSide = 500;
    const Image canvas(kSide, kSide, {240, 90, 150, 120});
    // The image is built once, outside the timing; each round makes a new texture from it.
    const double time = medianMilliseconds(201, [&] { Texture::from(canvas)->prepareSurface(); });
    fmt::print("make and upload a canvas of {0} x {0}: {1:.3f} ms\n", kSide, time);
}

void timeText() {
    const TextStyle style{.ink = kWhite, .outline = kBlack, .outlineWidth = 3, .box = {500, 120}};
    for (const char* text : {"Let's make sweets together! Stir the pot until the syrup shines.", "Давай готовить!",
                             "هيا نصنع الحلوى معًا", "มาทำลูกอมกันเถอะ", "我们一起来做糖果吧！", "おかしを作ろう！"}) {
        // List and label are new each time, so a later run gains only from what outlives them.
        const auto paint = [&] {
            DrawList list;
            make<Label>(text, style).visit(list, {});
        };
        // Measured in a statement of its own: C++ does not fix the order in which arguments are
        // evaluated, so inside the print the later runs could come first.
        const double first = milliseconds(paint);
        fmt::print("set and paint a label: first {:5.1f} ms, later {:.2f} ms  {}\n", first,
                   medianMilliseconds(11, paint), text);
    }
}

void timeDecoding() {
    for (const char* file : {"lv2/lagoon.png", "lv3/night.png", "cooking/greenhouse.png", "c_ditu/island.png"}) {
        // The file is read before the clock starts, so only decoding counts.
        const std::string bytes = readResource(file).value();
        std::vector<double> times(9);
        std::ranges::generate(times, [&] { return threadMilliseconds([&] { Decoding(bytes).finish(); }); });
        fmt::print("decode {}: {:.1f} ms\n", file, median(times));
    }
}

void run() {
    platform::Headless headless;
    timeCanvas();
    timeText();
    timeDecoding();
}

const Benchmark pictures("pictures",
                         "pictures that are made during play: a painted canvas, labels and decoded backdrops", run);

}  // namespace
}  // namespace bench

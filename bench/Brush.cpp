/*
 * Times a make-up brush step by step, including the upload of the canvas it has changed. Each case
 * rubs one canvas between two offsets for 301 steps and prints the median with the share that is
 * painted. The cases differ in picture and radius, and the last uses two pictures made on the
 * spot.
 */
#include <fmt/core.h>

#include <filesystem>

#include "Benchmark.h"
#include "GameHelper.h"
#include "graphics/Texture.h"
#include "headless/Headless.h"
#include "host/Host.h"
#include "kit/DrawManager.h"

namespace bench {
namespace {

using namespace bonbon;

// Rubs to and fro at a quick finger's pace. Every step that is timed is one that hands the canvas to the renderer.
void timeStroke(const char* part, const std::string& canvas, const std::string& brush, int radius) {
    constexpr Vec2 kPace{20, 6};  // points a frame
    Sprite& sprite = make<Sprite>(canvas);
    // Half the pace, because each step flips the sign: from (10, 3) to (-10, -3) is a move of (20,
    // 6).
    Vec2 offset = kPace / 2;
    painter().onDrawBegan(offset);

    const double time = medianMilliseconds(301, [&] {
        offset = -offset;
        // Set again before each step, so that they all start from the same number.
        painter().setDrawLockNum(2);
        painter().drawImage(&sprite, offset, canvas, brush, DRAWTYPE::Copy, radius, true);
        sprite.getTexture()->prepareSurface();
    });
    const Texture& texture = *sprite.getTexture();
    fmt::print("{:<11} {} x {} pixels, radius {}: {:.3f} ms a step with its upload, {:.0f} % painted\n", part,
               texture.getWidth(), texture.getHeight(), radius, time, GameHelper::getDrawColorPercent(canvas, brush));
}

// Answers with the path, or with an empty text if the file could not be saved.
std::string savePlain(const std::filesystem::path& path, Colour colour) {
    constexpr int kSide = 500;
    return Image(kSide, kSide, colour).savePng(path) ? path.string() : "";
}

void run() {
    platform::Headless headless;
    timeStroke("eye shadow", "lv5/ren/c_yy.png", "lv5/ren/c_yy_1.png", 15);
    timeStroke("lashes", "lv5/ren/c_jm.png", "lv5/ren/c_jm_1.png", 15);
    timeStroke("brows", "lv5/ren/c_mm_8.png", "lv5/ren/c_mm_1.png", 15);
    timeStroke("blush", "lv5/ren/c_sh.png", "lv5/ren/c_sh_1.png", 30);
    timeStroke("whole face", savePlain(host().writableFolder / "bare.png", kClear),
               savePlain(host().writableFolder / "painted.png", {240, 90, 150, 120}), 30);
}

const Benchmark brush("brush", "a step of a make-up brush, with the upload of its canvas", run);

}  // namespace
}  // namespace bench

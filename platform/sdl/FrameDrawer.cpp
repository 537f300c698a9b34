#include "sdl/FrameDrawer.h"

#include <chrono>

#include "graphics/Texture.h"
#include "sdl/SdlRenderer.h"
#include "sdl/WarmUp.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

// Building a new screen and its draw list takes a good part of a frame too, and the last picture handed over may run
// past this.
constexpr auto kHandOverTime = std::chrono::milliseconds(10);
// A screen that kept showing new pictures would otherwise never be drawn.
constexpr int kMostFramesLeftOut = 6;

}  // namespace

bool FrameDrawer::draw(const engine::DrawList& list) {
    if (renderer.hasDrawnIntoTarget() && framesLeftOut == 0) {
        renderer.finish();
        framesLeftOut = 1;
        return false;
    }
    const bool ready = engine::Texture::handOver(list, Clock::now() + kHandOverTime);
    if (!ready && ++framesLeftOut < kMostFramesLeftOut) return false;
    framesLeftOut = 0;
    renderer.drawToWindow(list);
    return true;
}

void FrameDrawer::useSpareTime() const {
    if (framesLeftOut == 0) platform::useSpareTime();
}

}  // namespace platform

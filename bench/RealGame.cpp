#include "RealGame.h"

#include <SDL.h>

#include <cstdio>
#include <thread>

#include "Benchmark.h"
#include "StraightToSdl.h"
#include "graphics/Decoding.h"
#include "host/Host.h"
#include "sdl/FrameClock.h"
#include "sdl/WarmUp.h"

namespace bench {
namespace {

using namespace engine;

platform::HeadlessOptions readOptions() {
    Size size;
    const bool given =
        !arguments().empty() && std::sscanf(arguments().front().data(), "%fx%f", &size.width, &size.height) == 2;
    return given ? platform::HeadlessOptions{size} : platform::HeadlessOptions{};
}

}  // namespace

RealGame::RealGame(std::function<void(const Frame&)> onFrame)
    : GameTest(readOptions()), screen(platform::Screen::Kind::Offscreen, windowSize()), onFrame(std::move(onFrame)) {
    // Figures from a game that a player has lost its way in would mean nothing.
    GTEST_FLAG_SET(throw_on_failure, true);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", true);
    host().audio = &audio.emplace();
    host().renderer = &getRenderer();
    platform::warmUp();
    playFrame = [this](const Work& work) { play(work); };
}

void RealGame::play(const Work& work) {
    const auto nextStep = platform::FrameClock::Clock::now() + platform::FrameClock::kStep;
    Frame frame;
    frame.shown = milliseconds([&] {
        frame.logic = threadMilliseconds([&] {
            work();
            director().buildDrawList(list);
        });
        frame.drawn = drawer.draw(list);
        if (frame.drawn) finishFrame(getRenderer());
    });
    frame.whole = frame.shown + milliseconds([this] { drawer.useSpareTime(); });

    // The window would sleep now. Only the workers gain by that, so the sleep is left out while they are idle.
    if (Decoding::isAnyUnderWay()) std::this_thread::sleep_until(nextStep);
    headless.takeEvents();
    onFrame(frame);
}

}  // namespace bench

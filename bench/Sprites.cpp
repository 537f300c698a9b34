/*
 * Measures what moving, turning sprites cost, in two ways. The first times only the step and the
 * building of the draw list, with no drawing; the second times whole frames and sets each against
 * the same list sent straight to SDL. Both start from the scene that startScene fills. The host
 * must have its window size and renderer before that, so run sets them first.
 */
#include <fmt/core.h>

#include "Benchmark.h"
#include "StraightToSdl.h"
#include "actions/Actions.h"
#include "core/Random.h"
#include "graphics/Texture.h"
#include "host/Host.h"
#include "scene/Director.h"
#include "scene/Sprite.h"
#include "sdl/Screen.h"

namespace bench {
namespace {

using namespace engine;

constexpr Size kWindow{1280, 720};
constexpr int kSpriteSide = 64;
constexpr int kSprites = 2000;
// Odd, so the median has equally many samples on either side: 75 below and 75 above.
constexpr int kRounds = 151;

Image makeBall() {
    constexpr float kRadius = kSpriteSide / 2;
    Image ball(kSpriteSide, kSpriteSide);
    for (int row = 0; row < kSpriteSide; ++row) {
        for (int column = 0; column < kSpriteSide; ++column) {
            const bool inside = Vec2{column - kRadius, row - kRadius}.length() < kRadius;
            ball.at(column, row) = inside ? Colour{240, 90, 150, 220} : kClear;
        }
    }
    return ball;
}

// Draws each coordinate as a fraction of the window in steps of a thousandth: 250 and 500 stand
// for 0.25 and 0.5.
Vec2 randomPlace() {
    return kWindow.at(Vec2{static_cast<float>(randomBelow(1000)), static_cast<float>(randomBelow(1000))} / 1000);
}

void startScene(int sprites) {
    const auto texture = Texture::from(makeBall());
    Node& scene = make<Node>();
    for (int made = 0; made < sprites; ++made) {
        Sprite& sprite = scene.add<Sprite>(texture);
        // From 1 up to 2.98 seconds, as 75 gives 2.5, so the sprites do not all turn back at the
        // same moment.
        const float seconds = 1 + randomBelow(100) / 50.0f;
        sprite.setPosition(randomPlace());
        // The way back ends where the sprite stands now, because getPosition is called here and
        // not when the second move begins. That closes the loop, and the sprite never drifts off.
        sprite.run(repeatForever(moveTo(seconds, randomPlace()), moveTo(seconds, sprite.getPosition())));
        sprite.run(repeatForever(rotateBy(seconds, 360)));
    }
    director().runScene(scene);
    // Taken outside the timing, so that what the scene's first step costs stays out of the
    // samples.
    director().step();
}

void timeSteppingAndBuilding(int sprites) {
    startScene(sprites);
    DrawList list;
    const double time = medianMilliseconds(kRounds, [&] {
        director().step();
        director().buildDrawList(list);
    });
    fmt::print("step and build {:5} sprites: {:.3f} ms\n", sprites, time);
}

// The two sides take turns, and each pair of frames gives one ratio, so a change in the computer's load hits both.
void compareFrames(platform::SdlRenderer& renderer) {
    startScene(kSprites);
    DrawList list;
    std::vector<double> engineTimes, straightTimes, ratios;
    for (int round = 0; round < kRounds; ++round) {
        engineTimes.push_back(milliseconds([&] {
            director().step();
            director().buildDrawList(list);
            renderer.drawToWindow(list);
            finishFrame(renderer);
        }));
        // Draws the list that the engine has just built and drawn, so both times are for the same
        // quads.
        straightTimes.push_back(timeStraightToSdl(renderer, list));
        ratios.push_back(engineTimes.back() / straightTimes.back());
    }
    fmt::print("a frame of {} sprites: engine {:.2f} ms, straight to SDL {:.2f} ms, ratio {:.3f}\n", kSprites,
               median(engineTimes), median(straightTimes), median(ratios));
}

void run() {
    host().windowSize = kWindow;
    platform::Screen screen(platform::Screen::Kind::Offscreen, kWindow);
    // The host gets a bare pointer, so the screen has to outlive all drawing done through it.
    host().renderer = &screen.getRenderer();
    timeSteppingAndBuilding(kSprites);
    // Ten times the sprites show whether the cost grows in step with their number.
    timeSteppingAndBuilding(10 * kSprites);
    compareFrames(screen.getRenderer());
}

const Benchmark sprites("sprites", "moving, turning sprites through the engine against the same quads in SDL", run);

}  // namespace
}  // namespace bench

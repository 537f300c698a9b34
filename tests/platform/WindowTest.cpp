/*
 * Opens a real Window on SDL's offscreen driver, so no display is needed, feeds it invented events
 * and reads back what it has drawn. For input, play() queues the events, runs a frame and hands
 * over what Witness has noted. For pictures, the tests build draw lists from the scene and compare
 * pixels, either through the renderer or through FrameDrawer, which may put a frame off.
 * FrameClock is tested apart from the window, with times made up by the test.
 */
#include "sdl/Window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <cstdint>

#include "graphics/Codecs.h"
#include "graphics/DrawList.h"
#include "graphics/RenderTexture.h"
#include "graphics/Texture.h"
#include "host/Renderer.h"
#include "input/Layer.h"
#include "scene/Application.h"
#include "scene/Sprite.h"
#include "sdl/FrameClock.h"
#include "sdl/FrameDrawer.h"
#include "support/EngineTest.h"

namespace platform {
namespace {

using namespace engine;

// Notes all that reaches the game.
struct Witness : Layer, Application {
    // The comma notes the touch and then returns true, which claims it, so that its moves and its
    // end are sent here too.
    bool onTouchBegan(const Touch& touch) override { return note("down", touch), true; }
    void onTouchMoved(const Touch& touch) override { note("move", touch); }
    void onTouchEnded(const Touch& touch) override { note("up", touch); }
    void onTouchCancelled(const Touch&) override { seen.push_back("cancel"); }
    void onKeyReleased() override { seen.push_back("back"); }
    bool onLaunch() override { return true; }
    void onBackground() override { seen.push_back("background"); }
    void onForeground() override { seen.push_back("foreground"); }

    void note(const char* what, const Touch& touch) {
        seen.push_back(fmt::format("{} {:.0f},{:.0f}", what, touch.location.x, touch.location.y));
    }

    std::vector<std::string> seen;
};

SDL_Event button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
    return {.button = {.type = type, .button = which, .x = x, .y = y}};
}

SDL_Event dragTo(int x, int y) {
    return {.motion = {.type = SDL_MOUSEMOTION, .state = SDL_BUTTON_LMASK, .x = x, .y = y}};
}

SDL_Event key(Uint32 type, SDL_Keycode code) {
    return {.key = {.type = type, .keysym = {.sym = code}}};
}

SDL_Event windowIs(Uint8 what) {
    return {.window = {.type = SDL_WINDOWEVENT, .event = what}};
}

// A game of 200 x 100 in a window of 400 x 400: twice its size, between bars of 100 pixels.
class WindowTest : public EngineTest {
protected:
    WindowTest() : EngineTest({.size = {200, 100}}) {
        // The override priority beats an SDL_VIDEODRIVER set in the environment. The hint has to
        // be in place before the window is opened.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        window = Window::open({.size = {400, 400}});
    }

    // Runs one frame with these events.
    Texts play(std::vector<SDL_Event> events) {
        for (SDL_Event& event : events) SDL_PushEvent(&event);
        window->run(witness, Window::requestQuit);
        // The notes are moved out and an empty list is left, so each call returns only its own.
        return std::exchange(witness.seen, {});
    }

    std::unique_ptr<Window> window;
    Witness& witness = scene().add<Witness>();
};

TEST_F(WindowTest, TheLeftButtonIsTheFingerWithOneMoveAStep) {
    // The right button does not count, and row 50 lies in the upper bar, which takes up rows 0 to
    // 99.
    EXPECT_EQ(play({button(SDL_MOUSEBUTTONDOWN, 200, 200, SDL_BUTTON_RIGHT), button(SDL_MOUSEBUTTONDOWN, 200, 50),
                    button(SDL_MOUSEBUTTONUP, 200, 50)}),
              Texts{});
    // The picture lies between rows 100 and 300 and counts from its bottom: (20, 280) becomes 20 /
    // 2 = 10 and (300 - 280) / 2 = 10. Of the three drags in the frame only the last is told, as
    // 380 / 2 = 190 and (300 - 120) / 2 = 90.
    EXPECT_EQ(play({button(SDL_MOUSEBUTTONDOWN, 20, 280), dragTo(30, 280), dragTo(40, 200), dragTo(380, 120)}),
              (Texts{"down 10,10", "move 190,90"}));
    EXPECT_EQ(play({button(SDL_MOUSEBUTTONUP, 380, 120)}), Texts{"up 190,90"});
    // Losing the focus ends the touch with a cancel, so letting go afterwards says nothing.
    EXPECT_EQ(play({button(SDL_MOUSEBUTTONDOWN, 20, 280), windowIs(SDL_WINDOWEVENT_FOCUS_LOST),
                    button(SDL_MOUSEBUTTONUP, 20, 280)}),
              (Texts{"down 10,10", "cancel"}));
}

TEST_F(WindowTest, OnlyLettingGoOfEscapeIsTheBackKey) {
    EXPECT_EQ(play({key(SDL_KEYDOWN, SDLK_ESCAPE), key(SDL_KEYUP, SDLK_BACKSPACE)}), Texts{});
    EXPECT_EQ(play({key(SDL_KEYUP, SDLK_ESCAPE)}), Texts{"back"});
}

TEST_F(WindowTest, MinimisingIsTheBackgroundAndStopsTheClock) {
    const Ticks start = director().now();
    // Both events say that the window is out of sight, but the game is told once. The same holds
    // for the pair that brings it back.
    EXPECT_EQ(play({windowIs(SDL_WINDOWEVENT_HIDDEN), windowIs(SDL_WINDOWEVENT_MINIMIZED)}), Texts{"background"});
    EXPECT_EQ(director().now(), start);
    EXPECT_EQ(play({windowIs(SDL_WINDOWEVENT_SHOWN), windowIs(SDL_WINDOWEVENT_RESTORED)}), Texts{"foreground"});
    EXPECT_GT(director().now(), start);
}

TEST_F(WindowTest, ThePictureKeepsItsShapeInALargerWindow) {
    // Placed by its centre, the square covers 190 to 200 across and 90 to 100 up, the top right
    // corner of the game. At twice the size that is columns 380 to 399 and rows 0 to 19.
    scene().add<Sprite>(Texture::from(Image(10, 10, kWhite))).setPosition({195, 95});
    director().draw();
    const Image picture = window->getRenderer().readWindow();
    ASSERT_EQ(picture.getPointSize(), (Size{400, 200}));
    EXPECT_EQ(picture.at(380, 0), kWhite);
    EXPECT_EQ(picture.at(399, 19), kWhite);
    EXPECT_EQ(picture.at(399, 20), kBlack);
}

TEST_F(WindowTest, AFrameWhosePicturesAreStillComingIsDrawnAFewFramesLateAndWhole) {
    Image noise(1200, 1200);
    std::uint32_t state = 1;
    // Noise hardly compresses, which makes the file large and slow to decode. The fixed start
    // gives the same picture in every run, and the unsigned arithmetic may wrap.
    for (Colour& pixel : noise.pixels()) pixel = std::bit_cast<Colour>(state = state * 1664525 + 1013904223);
    scene().add<Sprite>(makeFile("noise.png", encodePng(noise))).setPosition({100, 50});
    scene().add<Sprite>(Texture::from(Image(10, 10, kWhite)));

    SdlRenderer& renderer = window->getRenderer();
    FrameDrawer drawer(renderer);
    DrawList list;
    int leftOut = 0;
    // The list is built anew before each attempt, so when the loop ends on a success it still
    // holds the frame that was drawn.
    for (director().buildDrawList(list); leftOut < 10 && !drawer.draw(list); director().buildDrawList(list)) {
        ++leftOut;
    }
    EXPECT_LE(leftOut, 5);
    const Image drawn = renderer.readWindow();
    // The same list is drawn again without FrameDrawer. Equal pixels mean that nothing was missing
    // from the late frame.
    renderer.drawToWindow(list);
    EXPECT_TRUE(std::ranges::equal(renderer.readWindow().pixels(), drawn.pixels()));
}

TEST_F(WindowTest, AFrameThatDrawsIntoAPictureLeavesTheWindowToTheNext) {
    Sprite& square = scene().add<Sprite>(Texture::from(Image(10, 10, kWhite)));
    square.setPosition({100, 50});
    SdlRenderer& renderer = window->getRenderer();
    FrameDrawer drawer(renderer);
    DrawList list;
    director().buildDrawList(list);
    ASSERT_TRUE(drawer.draw(list));

    // A copy of the square, 50 points to its left.
    RenderTexture& copy = scene().add<RenderTexture>(windowSize());
    copy.setPosition(windowSize().centre() - Vec2{50, 0});
    copy.capture({&square});
    director().buildDrawList(list);
    EXPECT_FALSE(drawer.draw(list));
    // The copy's square has its centre at (50, 50), which is column 100 and row 200 - 100 = 100 in
    // the window. It is still black because this frame went into the picture alone.
    EXPECT_EQ(renderer.readWindow().at(100, 100), kBlack);
    EXPECT_TRUE(drawer.draw(list));
    EXPECT_EQ(renderer.readWindow().at(100, 100), kWhite);
}

// Drawing without blending lets OpenGL skip what lies under the picture.
TEST_F(WindowTest, APictureThatABackdropFillsIsDrawnWithoutBlending) {
    Sprite& block = scene().add<Sprite>(Texture::from(Image(200, 100, kWhite)));
    block.setPosition(windowSize().centre());
    RenderTexture& photo = scene().add<RenderTexture>(windowSize());
    director().draw();
    for (const float width : {1.0f, 0.5f}) {
        // At full width the block covers the whole picture. At half width it covers 100 of the 200
        // points, and the rest stays see-through and needs blending.
        block.setScale(width, 1);
        photo.capture({&block});
        DrawList list;
        list.addQuad(*photo.getTexture(), {}, {{}, {10, 10}}, kWhite);
        const bool blends = window->getRenderer().preparePaint(list.getBatches().front()).blend != SDL_BLENDMODE_NONE;
        EXPECT_EQ(blends, width < 1) << width;
    }
}

TEST(FrameClockTest, StepsFollowRealTimeAtAnyFrameRateButAStallIsNotMadeUp) {
    using namespace std::chrono_literals;
    for (const auto frame : {5ms, 20ms, 50ms}) {
        FrameClock::Clock::time_point now;
        FrameClock clock(now);
        // The first call gives a step although no time has passed. Taking it off leaves the steps
        // of the ten seconds alone: 60 a second make 600, whether a frame lasts 5, 20 or 50
        // milliseconds.
        int steps = clock.takeSteps(now) - 1;
        for (const auto end = now + 10s; now < end;) steps += clock.takeSteps(now += frame);
        EXPECT_EQ(steps, 600);
        // Three seconds would be 180 steps, but the clock gives no more than its limit. The next
        // call shows that the rest is dropped and not saved up.
        EXPECT_EQ(clock.takeSteps(now += 3s), FrameClock::kMostStepsAtOnce);
        EXPECT_EQ(clock.takeSteps(now + 1ms), 0);
    }
}

}  // namespace
}  // namespace platform

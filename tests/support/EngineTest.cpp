/*
 * Runs the engine headless for a test, with an empty scene in place before it and after it. Game
 * time advances in steps: wait and stepUntil turn seconds into a count of steps. Each of these
 * goes through stepAfter, which runs the event and then the director inside playFrame, and calls
 * stepWatcher last.
 */
#include "support/EngineTest.h"

#include "core/Random.h"
#include "io/Files.h"
#include "support/StepWatcher.h"

namespace engine {
namespace {

int stepsIn(float seconds) {
    // Rounds up: at 4 ticks a step, 9 ticks give (9 + 3) / 4 = 3 steps.
    return static_cast<int>((toTicks(seconds) + kTicksPerStep - 1) / kTicksPerStep);
}

void runEmptyScene() {
    director().runScene(make<Node>());
    director().endFrame();
}

}  // namespace

std::ostream& operator<<(std::ostream& out, Vec2 point) {
    return out << '(' << point.x << ", " << point.y << ')';
}

std::ostream& operator<<(std::ostream& out, Size size) {
    return out << size.width << " x " << size.height;
}

std::ostream& operator<<(std::ostream& out, const Rect& box) {
    return out << box.size << " at " << box.origin;
}

std::ostream& operator<<(std::ostream& out, Colour colour) {
    // The plus makes a byte print as a number, not as a character.
    return out << "rgba(" << +colour.r << ", " << +colour.g << ", " << +colour.b << ", " << +colour.a << ')';
}

EngineTest::EngineTest(const platform::HeadlessOptions& options) : headless(options) {
    seedRandom(1);
    runEmptyScene();
}

EngineTest::~EngineTest() {
    // Replaces the test's scene before the purge, so that the scene no longer holds on to cached
    // data.
    runEmptyScene();
    director().purgeCachedData();
    EXPECT_THAT(headless.getBadFiles(), testing::IsEmpty()) << "These files are missing or broken.";
}

void EngineTest::step(int count) {
    for (int i = 0; i < count; ++i) stepAfter([] {});
}

void EngineTest::stepAfter(const Work& event) {
    playFrame([&] {
        event();
        director().step();
    });
    if (stepWatcher) stepWatcher();
}

void EngineTest::wait(float seconds) {
    step(stepsIn(seconds));
}

bool EngineTest::stepUntil(const std::function<bool()>& hasHappened, float seconds) {
    // Checks before the first step and after the last, so 3 steps allow 4 checks and 0 steps still
    // allow one.
    for (int left = stepsIn(seconds); !hasHappened(); --left) {
        if (left == 0) return false;
        step();
    }
    return true;
}

std::string EngineTest::makeFile(std::string_view name, std::string_view content) {
    EXPECT_TRUE(writeFile(writablePath(name), content));
    return writablePath(name);
}

EngineTest::Texts EngineTest::takeEvents(platform::Event::Kind kind) {
    Texts texts;
    for (const platform::Event& event : headless.takeEvents()) {
        if (event.kind == kind) texts.push_back(event.text);
    }
    return texts;
}

}  // namespace engine

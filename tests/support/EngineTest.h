#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "headless/Headless.h"
#include "scene/Director.h"
#include "scene/Node.h"

namespace engine {

// How a failed expectation shows them.
std::ostream& operator<<(std::ostream& out, Vec2 point);
std::ostream& operator<<(std::ostream& out, Size size);
std::ostream& operator<<(std::ostream& out, const Rect& box);
std::ostream& operator<<(std::ostream& out, Colour colour);

// A headless machine with an empty scene running. A missing or broken file fails the test, unless the test has taken
// it with takeBadFiles().
class EngineTest : public testing::Test {
public:
    using Texts = std::vector<std::string>;

    static Node& scene() { return runningScene(); }

    // Plays one frame, given what the game does in it. The benchmarks put one here that also draws and measures.
    using Work = std::function<void()>;
    inline static std::function<void(const Work&)> playFrame = [](const Work& work) { work(); };

    static void step(int count = 1);
    // Delivers an event and steps once.
    static void stepAfter(const Work& event);
    // As many steps as reach that time.
    static void wait(float seconds);
    // False if it has not happened within that much game time.
    static bool stepUntil(const std::function<bool()>& hasHappened, float seconds = 30);

    // Writes a file into the data folder and gives its full path, which any loader takes in place of a resource.
    static std::string makeFile(std::string_view name, std::string_view content);

    Texts takeBadFiles() { return headless.takeBadFiles(); }
    // The texts of the events of one kind, in order; the other events are dropped.
    Texts takeEvents(platform::Event::Kind kind);

protected:
    explicit EngineTest(const platform::HeadlessOptions& options = {});
    ~EngineTest() override;

    platform::Headless headless;
};

}  // namespace engine

/*
 * Steps the game until the next thing to touch is on the screen and taps it: comic and tutorial
 * first, then twenty candies, then only waiting, which needs a clock that already runs.
 */
#include "FireworksPlayer.h"

#include "Story.h"

namespace bonbon::fireworks {
namespace {

Node* findCandyInReach() {
    // Spans 0.2 to 0.8 of the window's width and 0.3 to 0.9 of its height.
    const Rect reach{windowSize().at({0.2f, 0.3f}), windowSize() * 0.6f};
    return GameTest::findFirst(
        [&](Node& each) { return each.getName() == "candy" && reach.contains(each.getWindowPosition()); });
}

}  // namespace

void playToWin() {
    getStarted();
    burstCandies(20);
    waitForTimeUp();
}

void getStarted() {
    if (GameTest::find("guochang_view")) closeSpeechBox();
    const Node& clock = GameTest::node("shizhong");
    ASSERT_TRUE(GameTest::stepUntil([&] { return clock.isVisible() || GameTest::find("candy_test"); }));
    if (clock.isVisible()) return;
    GameTest::wait(1);
    GameTest::tap("candy_test");
}

void burstCandies(int count) {
    for (int burst = 0; burst < count; ++burst) {
        ASSERT_TRUE(GameTest::stepUntil(findCandyInReach)) << "no candy came";
        GameTest::tap(*findCandyInReach());
    }
}

void waitForTimeUp() {
    const Node& hand = GameTest::node("fenzhen");
    float before = 0;
    // A single step without a turn ends the loop, so the hand has to move on every step while time
    // runs.
    do {
        before = hand.getRotation();
        GameTest::step();
    } while (hand.getRotation() != before);
}

}  // namespace bonbon::fireworks

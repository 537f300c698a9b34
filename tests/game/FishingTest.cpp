/*
 * Plays the fishing level from the story to the win or the loss and checks the rod, the tip, the
 * casts and the way the swimmers move. A caught swimmer passes through three stages that the tests
 * follow by node name: "fish" while it swims, "fish_diao" once it is taken, and "zhengzha_fish" on
 * the hook and then in the bucket. The story, the rod and the tip must be dealt with in that order
 * before a cast counts, which is what startFishing does. Sounds are drained by each takeSounds
 * call, so some calls only clear the log for the next check.
 */
#include <set>

#include "Layers.h"
#include "game/fishing/BRELKAMODiaoYuTiShiView.h"
#include "game/fishing/BRELKAMOFishNode.h"
#include "players/FishingPlayer.h"
#include "players/Story.h"
#include "ui/LoadingBar.h"

namespace bonbon {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

constexpr const char* kWinSound = "tongguan.mp3";
constexpr const char* kCastSound = "Tessendrall/fangxian.mp3";

float barPercent() {
    return GameTest::node<LoadingBar>("loading").getPercent();
}

std::vector<Node*> swimmers() {
    return GameTest::node("fish_root").getChildren();
}

// The order is fixed by the level: the rod can be handed over only after the story, and the tip
// comes up after the rod.
void startFishing() {
    hearStory();
    angler::handOverRod();
    angler::closeTip();
}

void castAt(bool dangerous) {
    const Node* swimmer = angler::waitForSwimmer(dangerous);
    // A failed ASSERT leaves only this helper, not the test that called it; it is here so that a
    // null swimmer is never used.
    ASSERT_NE(swimmer, nullptr);
    GameTest::tap(swimmer->getWindowPosition());
}

class Fishing : public GameTest {
protected:
    Fishing() { launchInto(CURRENTSCENE::Fishing); }
};

class FishingInWindow : public SizedGameTest {
protected:
    FishingInWindow() { launchInto(CURRENTSCENE::Fishing); }
};
INSTANTIATE_TEST_SUITE_P(Windows, FishingInWindow, testing::ValuesIn(kWindowSizes));

TEST_P(FishingInWindow, FifteenCatchesWinWhenTheLastOneLands) {
    loadBanner();
    EXPECT_THAT(hearStory(), ElementsAre(8));
    angler::playToWin();

    EXPECT_THAT(takeSounds(), Contains(kWinSound));
    EXPECT_EQ(barPercent(), 100);
    // The win sound was taken from the log just above, so whatever is heard now could come only
    // from this cast.
    castAt(false);
    EXPECT_THAT(takeSounds(), IsEmpty()) << "a won level takes no more casts";
}

TEST_P(FishingInWindow, TheHookReachesTheSwimmerAndBringsItToTheBucket) {
    loadBanner();
    startFishing();
    // Held by a handle because the level destroys this node when the hook arrives; the number and
    // the place are copied while it still exists.
    const Handle<Node> swimmer = angler::waitForSwimmer(false);
    const int number = swimmer->getTag();
    const Vec2 place = swimmer->getWindowPosition();
    takeSounds();

    press(place + Vec2{3, 0});
    EXPECT_EQ(swimmer->getName(), "fish_diao");
    step(44);
    EXPECT_LT((node("yugou").getWindowPosition() - place).length(), 1);
    EXPECT_FALSE(swimmer);
    // The swimmer itself is gone by now. A new node with the same tag hangs on the hook in its
    // place.
    EXPECT_EQ(childOf(node("yuer"), "zhengzha_fish").getTag(), number);
    EXPECT_EQ(childrenNamed(node("fish_root"), "fish_diao").size(), 0U);
    EXPECT_THAT(takeSounds(), ElementsAre(kCastSound, "Tessendrall/zhuandongyugan.mp3",
                                          StartsWith("Tessendrall/fish_voice"), StartsWith("Tessendrall/pangxie")));
    release(place);

    castAt(false);
    EXPECT_THAT(takeSounds(), IsEmpty()) << "no cast while the line is out";
    ASSERT_TRUE(stepUntil([] { return node("shuitong").getChildByName("zhengzha_fish"); }, 2));
    EXPECT_EQ(node("yuer").getChildCount(), 0);
    wait(1.5f);
    EXPECT_EQ(find("zhengzha_fish"), nullptr);
    EXPECT_THAT(takeSounds(), ElementsAre("Tessendrall/rushui.mp3"));
    // One catch of fifteen is 6.67 percent, and the bar shows the whole part, 6.
    EXPECT_EQ(barPercent(), 6);
}

TEST_P(FishingInWindow, SwimmersStayInTheWindowAndBelowTheLineAndOnlyTheDangerousAreReplaced) {
    hearStory();
    const float anchorY = node("yuxian").getWindowPosition().y;
    const Handle<Node> harmless = node("fish", 1);
    const Handle<Node> shark = node("fish", 4);
    std::set<float> headings;

    for (int second = 0; second < 30; ++second) {
        wait(1);
        std::set<int> numbers;
        for (const Node* swimmer : swimmers()) {
            const Vec2 place = swimmer->getWindowPosition();
            numbers.insert(swimmer->getTag());
            EXPECT_LT(place.y + 50 * smallScale(), anchorY);
            // Tags 4 and 8 are the dangerous swimmers. They may leave the window, so the check on
            // x does not apply to them.
            if (swimmer->getTag() % 4 == 0) continue;
            // Centre and tolerance together give the range from -2 to the window's width plus 2.
            // In a window 1280 wide that is -2 to 1282.
            EXPECT_NEAR(place.x, windowCentre().x, windowCentre().x + 2);
        }
        // All eight numbers must be present at each look, while up to ten nodes may be: a
        // dangerous swimmer on its way out can overlap with the one that replaces it.
        EXPECT_EQ(numbers.size(), 8U);
        EXPECT_LE(swimmers().size(), 10U);

        const float before = harmless->getX();
        // The drawing faces left when unscaled, so its negated x scale is the direction of travel,
        // 1 or -1, and also the distance covered in one frame.
        const float heading = -childOf(*harmless, "yu_node").getScaleX();
        step();
        EXPECT_NEAR(harmless->getX() - before, heading, 0.01f) << "it swims nose first";
        headings.insert(heading);
    }
    // Two different headings mean that the harmless fish has turned round at least once, yet its
    // node was never replaced.
    EXPECT_EQ(headings.size(), 2U);
    EXPECT_FALSE(shark);
}

TEST_F(Fishing, TheRodGoesBackUnlessItReachesTheGirlAndTheTipWaitsForItsButtons) {
    hearStory();
    wait(1);
    const Vec2 home = node("yugan_sy").getWindowPosition();
    drag(home, home - Vec2{100, 100});
    wait(1);
    EXPECT_TRUE(node("yugan_sy").isVisible());
    EXPECT_EQ(findView<BRELKAMODiaoYuTiShiView>(), nullptr);

    press(home);
    moveFinger(home, node("st").getWindowPosition());
    // Reaching the girl is enough to hand over the rod, so the dragged copy must be gone while the
    // finger is still down.
    EXPECT_FALSE(effectLayer().hasDragCopy()) << "taken before the finger lifts";
    release(home);
    wait(3.5f);
    EXPECT_EQ(node("yugan_root").getOpacity(), kOpaque);
    takeSounds();
    tap("start");
    // The tip is still closing in on nothing: neither the tap on "start" nor this cast may begin
    // the game until closeTip has run.
    castAt(false);
    EXPECT_THAT(takeSounds(), Not(Contains(testing::AnyOf("Tessendrall/ready_go.mp3", kCastSound))));
    EXPECT_FALSE(node("jdt").isVisible());

    angler::closeTip("close");
    EXPECT_THAT(takeSounds(), Contains("Tessendrall/ready_go.mp3"));
    EXPECT_TRUE(node("jdt").isVisible());
}

TEST_F(Fishing, ADangerousSwimmerPullsHerInAndTheReplaySkipsTheStory) {
    startFishing();
    castAt(true);
    wait(0.75f);
    EXPECT_FALSE(node("st").isVisible());
    takeSounds();
    wait(2.5f);
    castAt(false);
    EXPECT_THAT(takeSounds(), testing::IsSupersetOf({"Tessendrall/aiyou.mp3", "Tessendrall/rushui.mp3"}));
    // No swimmer may be marked as taken, so the cast after the fall was ignored.
    EXPECT_EQ(find("fish_diao"), nullptr);
    EXPECT_TRUE(node("ren_anim_node").isShown());
    EXPECT_EQ(barPercent(), 0);

    tapReplay();
    EXPECT_FALSE(isStoryOpen());
    angler::playToWin();
    EXPECT_THAT(takeSounds(), Contains(kWinSound));
}

TEST_F(Fishing, ATapAboveTheRodThrowsNoLineAndASwimmerThereIsTakenOnlyOnce) {
    startFishing();
    const Vec2 sky = node("yuxian").getWindowPosition() + Vec2{100, 80};
    takeSounds();
    tap(sky);
    wait(0.75f);
    EXPECT_THAT(takeSounds(), ElementsAre("Tessendrall/ao.mp3"));

    // Both swimmers are put above the rod, where no line is thrown. That is why the second tap
    // need not wait for the first catch to be brought in.
    for (const int number : {1, 2}) node("fish", number).setWindowPosition(sky);
    tap(sky);
    tap(sky);
    EXPECT_EQ(childrenNamed(node("fish_root"), "fish_diao").size(), 2U) << "the second tap takes the one beneath";
    // Both are taken already, so a third tap must add nothing: two of fifteen is 13.33 percent,
    // shown as 13, where three would show 20.
    tap(sky);
    wait(1.1f);
    EXPECT_EQ(barPercent(), 13);
}

TEST_F(Fishing, OfSwimmersInOnePlaceTheTopmostThatHasRisenIsTaken) {
    startFishing();
    Node& below = node("fish", 1);
    Node& above = node("fish", 7);
    const auto isRising = [](Node& each) {
        // The name is tested first, so childOf is asked only about swimmers. The last condition
        // makes sure that number 8 is drawn on top of the others.
        return each.getName() == "fish" && each.getTag() == 8 && childOf(each, "yu_node").getY() < -15 &&
               &each == swimmers().back();
    };
    ASSERT_TRUE(stepUntil([&] { return findFirst(isRising) != nullptr; }));
    const std::vector<Node*> order = swimmers();

    // Everyone is moved aside first, so that only the three chosen swimmers share the place that
    // is tapped. Number 8 lies on top but is still rising, so number 7 beneath it must be taken.
    for (Node* swimmer : order) swimmer->setX(100);
    for (Node* swimmer : {&below, &above, order.back()}) swimmer->setPosition({600, 100});
    tap(above.getWindowPosition());
    EXPECT_THAT(childrenNamed(node("fish_root"), "fish_diao"), ElementsAre(&above));
}

TEST_F(Fishing, ADangerousCastAfterTheWinningCatchCannotLoseTheLevel) {
    startFishing();
    for (int catches = 0; catches < 14; ++catches) angler::catchOne();
    // Gives the fourteenth catch time to land, so that only the fifteenth is under way when the
    // dangerous cast is made.
    wait(2);
    angler::catchOne();
    EXPECT_THAT(takeSounds(), Not(Contains(kWinSound))) << "the last catch has yet to land";

    castAt(true);
    EXPECT_THAT(takeSounds(), Contains(kCastSound));
    wait(5);
    EXPECT_THAT(takeSounds(), Contains(kWinSound));
    EXPECT_EQ(findView<GameDefaultView>(), nullptr);
}

}  // namespace
}  // namespace bonbon

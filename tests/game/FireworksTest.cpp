/*
 * Plays the fireworks level by touch and checks what follows: a win at twenty bursts, a loss at
 * nineteen, the tutorial candy and the pace of the launches. The fireworks helpers drive the
 * level, while the tests read the node tree and the log of sounds. takeSounds empties that log, so
 * a check covers just what was heard since the call before it, and moving one such call changes
 * what the next one sees.
 */
#include <algorithm>
#include <set>

#include "DataManager.h"
#include "players/FireworksPlayer.h"
#include "players/Story.h"
#include "ui/LoadingBar.h"

namespace bonbon {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr const char* kWinSound = "tongguan.mp3";

float barPercent() {
    return GameTest::node<LoadingBar>("loading").getPercent();
}

std::vector<Node*> candies() {
    return GameTest::node("yanhua_root").getChildren();
}

class Fireworks : public GameTest {
protected:
    Fireworks() { launchInto(CURRENTSCENE::Fireworks); }
};

class FireworksInWindow : public SizedGameTest {};
INSTANTIATE_TEST_SUITE_P(Windows, FireworksInWindow, testing::ValuesIn(kWindowSizes));

TEST_P(FireworksInWindow, TwentyBurstsWinAndTheirPiecesLieOnTheLawn) {
    launchInto(CURRENTSCENE::Fireworks);
    loadBanner();
    fireworks::playToWin();
    EXPECT_THAT(takeSounds(), Contains(kWinSound));
    EXPECT_EQ(barPercent(), 100);
    EXPECT_EQ(findView<GameDefaultView>(), nullptr);

    const std::vector<Node*> pieces = childrenNamed(node("diaoluo_root"), "unuse_sp");
    // Twenty counted bursts and the tutorial candy make 21, each leaving three pieces, so 63 in
    // all.
    EXPECT_EQ(pieces.size(), 3U * 21) << "the tutorial candy drops its pieces too";
    // A centre of 74.5 with a tolerance of 74.6 is a range check: y may be anything from -0.1 to
    // 149.1.
    for (const Node* piece : pieces) EXPECT_NEAR(piece->getY(), 74.5f, 74.6f);
    for (const char* gauge : {"shizhong", "jdt"}) {
        EXPECT_TRUE((Rect{{0, 90}, windowSize()}.contains(middleOf(node(gauge))))) << gauge;
    }
}

TEST_F(Fireworks, NineteenBurstsLoseAndTheReplaySkipsComicAndTutorial) {
    fireworks::getStarted();
    fireworks::burstCandies(19);
    fireworks::waitForTimeUp();
    EXPECT_THAT(takeSounds(), Not(Contains(kWinSound)));
    // Each burst is worth 100 / 20 = 5 percent, so 19 of them stop at 95.
    EXPECT_EQ(barPercent(), 95);

    const Node& cloud = *node("yun_root").getChildren().front();
    const float cloudX = cloud.getX();
    wait(2);
    EXPECT_NE(cloud.getX(), cloudX) << "the clouds drift on";
    EXPECT_THAT(candies(), IsEmpty());

    tapReplay();
    EXPECT_EQ(find("guochang_view"), nullptr);
    // The replay flag is used up by the scene that it opens, so it is already cleared here.
    EXPECT_FALSE(gameState().get_replay());
    wait(1);
    EXPECT_TRUE(node("shizhong").isVisible());
    EXPECT_EQ(find("candy_test"), nullptr);
    EXPECT_EQ(headless.audio().getMusic(), "sound/bg_gk3.mp3");
    fireworks::playToWin();
    EXPECT_THAT(takeSounds(), Contains(kWinSound));
}

TEST_F(Fireworks, TheTutorialCandyWaitsForItsTapAndDoesNotCount) {
    EXPECT_EQ(closeSpeechBox(), 9);
    ASSERT_TRUE(stepUntil([] { return find("candy_test"); }, 2.1f));
    EXPECT_EQ(find("guochang_view"), nullptr);
    EXPECT_THAT(takeEvents(platform::Event::Kind::Music), Contains("sound/bg_gk3.mp3"));
    wait(0.5f);
    tap("candy_test");
    // A candy that flew or timed out like the others would be gone after 70 seconds.
    wait(70);
    const Vec2 place = node("candy_test").getWindowPosition();
    EXPECT_LT((place - windowSize().at({0.5f, 0.75f})).length(), 1);

    // The two taps close in on the edge of the touch area: 62 units from the middle miss and 58
    // hit.
    tap(place + Vec2{62 * bigScale(), 0});
    EXPECT_FALSE(node("shizhong").isVisible());
    takeSounds();
    tap(place + Vec2{58 * bigScale(), 0});
    EXPECT_THAT(takeSounds(), ElementsAre("Tessendrall/yanhua.mp3"));
    EXPECT_TRUE(node("shizhong").isVisible());
    EXPECT_EQ(barPercent(), 0);
}

TEST_F(Fireworks, CandiesComeFasterAndFasterInAllTwelveKinds) {
    fireworks::getStarted();
    std::vector<int> gaps;
    std::set<int> kinds;
    std::uint64_t newest = 0;
    int sinceLaunch = 2;  // the tap on the tutorial candy
    for (int frame = 0; frame < 59 * 60; ++frame) {
        step();
        ++sinceLaunch;
        // Entry numbers grow with each launch, so a last child with a higher one than before is a
        // new candy. Frames without a launch only add to the count.
        if (candies().empty() || candies().back()->getEntry() <= newest) continue;
        newest = candies().back()->getEntry();
        kinds.insert(candies().back()->getTag());
        gaps.push_back(std::exchange(sinceLaunch, 0));
    }
    ASSERT_GT(gaps.size(), 40U);
    EXPECT_EQ(gaps.front(), 120);
    // With std::greater, sorted means that no gap is longer than the one before it; equal gaps are
    // allowed.
    EXPECT_TRUE(std::ranges::is_sorted(gaps, std::greater{}));
    EXPECT_EQ(gaps.back(), 18);
    EXPECT_THAT(kinds, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12));

    // Of two under one finger, the later bursts.
    const std::vector<Node*> flying = candies();
    for (Node* candy : flying) candy->setWindowPosition(windowCentre());
    // A handle turns false once its node is gone, which tells the burst candy from the other. At
    // least two must be flying for this index to be valid.
    const Handle<Node> earlier = flying[flying.size() - 2];
    const Handle<Node> later = flying.back();
    tap(windowCentre());
    EXPECT_TRUE(earlier);
    EXPECT_FALSE(later);
}

}  // namespace
}  // namespace bonbon

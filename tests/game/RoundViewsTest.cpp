/*
 * Tests the views that frame a round, one at a time, on a plain test screen: dialogue, monologue,
 * result panels, clock, progress bars and countdowns. The screen notes the words that the views
 * report, the touches that get past them and whether it is paused. A typical test adds a view,
 * waits or taps, and checks that its word comes once, at the right time, and that the view then
 * goes. Time moves on only through the helpers, so the exact waits matter and a changed one can
 * land in another phase of an animation.
 */
#include "LanguageManager.h"
#include "players/Story.h"
#include "story/DuBaiView.h"
#include "story/DuiHuaView.h"
#include "story/GameLoadingBarView.h"
#include "story/GameTimeView.h"
#include "story/ResultViews.h"
#include "story/StartViews.h"
#include "story/StepEndView.h"
#include "support/WidgetTest.h"
#include "ui/LoadingBar.h"

namespace bonbon {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class RoundViews : public WidgetTest {
protected:
    // A backdrop, so that the pictures taken do not show the views on an empty screen.
    RoundViews() { screen.add<Sprite>("trophy/room.png").setPosition(windowCentre()); }

    static float percent() { return node<LoadingBar>("loading").getPercent(); }

    // The word comes on the step that reaches that time, and not before.
    void expectHeardAfter(float seconds, const std::string& word) {
        std::erase(screen.heard, "game_duihua_over");  // the typewriter tells every screen
        // For 0.5 seconds this means silence up to 0.45 and the word by 0.5, so a word that comes
        // too early fails as much as one that comes late.
        wait(seconds - 0.05f);
        EXPECT_THAT(screen.heard, IsEmpty());
        wait(0.05f);
        // Empties the list as it compares, ready for the next word.
        EXPECT_THAT(std::exchange(screen.heard, {}), ElementsAre(word));
    }
};

TEST_F(RoundViews, TheNarratorSaysALineForEachKeyAndStaysUntilRemoved) {
    auto& dialogue = screen.add<DuiHuaView>();
    // The key picks the line and is also the word reported once the line has closed. The screen is
    // paused for as long as the line is up.
    dialogue.callback("2_5");
    wait(3);
    EXPECT_TRUE(screen.isPaused());
    ASSERT_TRUE(findSpokenLine());
    EXPECT_EQ(findSpokenLine()->getString(), "Now it is your turn!");
    shoot("plain-dialogue");
    tap(windowCentre());
    EXPECT_FALSE(screen.isPaused());
    expectHeardAfter(0.5f, "2_5");

    // While a line is being typed, only the skip button closes it.
    dialogue.callback("1_1");
    wait(1.6f);
    // Had this tap closed the line, its word would already be in the list and the check for
    // silence below would fail.
    tap(windowCentre());
    wait(0.5f);
    tap("skip_sprite");
    expectHeardAfter(0.5f, "1_1");

    // Between lines the view still swallows touches, though it shows nothing to tap.
    tap(windowCentre());
    EXPECT_EQ(screen.touches, 0);
    dialogue.callback("remove");
    wait(0.5f);
    EXPECT_FALSE(findView<DuiHuaView>());
}

TEST_F(RoundViews, ABadKeyShowsNoLineAndRemovalStillResumesTheScreen) {
    auto& dialogue = screen.add<DuiHuaView>();
    headless.takeEvents();
    // Empty, without a separator, without a second number, and not numeric: each costs one log
    // entry and leaves the speaker hidden.
    for (const char* key : {"", "2", "2_", "a_b"}) {
        dialogue.callback(key);
        EXPECT_EQ(takeEvents(platform::Event::Kind::Log).size(), 1u) << key;
    }
    wait(1);
    EXPECT_FALSE(node("daoshi").isVisible());

    dialogue.callback("1_5");  // that line is in the other bubble
    wait(1);
    EXPECT_TRUE(node("daoshi").isVisible());
    EXPECT_FALSE(findSpokenLine());

    // The screen resumes at once, without waiting for the view to go.
    dialogue.callback("remove");
    EXPECT_FALSE(screen.isPaused());
}

TEST_F(RoundViews, TheMonologueGoesOnOnlyOnceATextIsTypedOut) {
    // The prefix and the range 1 to 2 make the ids "0_1_1" and "0_1_2".
    screen.add<DuBaiView>().onRun("0_1_", 1, 2);
    tap(windowCentre());
    for (const char* id : {"0_1_1", "0_1_2"}) {
        wait(1);
        // Comes while the text is still appearing, so it must not skip to the next one: the string
        // is checked after it. The tap that counts is the one once the text is opaque.
        tap(windowCentre());
        ASSERT_TRUE(stepUntil([] { return node("dubai_text").getOpacity() == kOpaque; }));
        EXPECT_EQ(node<Label>("dubai_text").getString(), textOf(id));
        shoot("monologue");
        tap(windowCentre());
    }
    expectHeardAfter(0.5f - 2.0f / 60, "game_dubai");
    EXPECT_FALSE(findView<DuBaiView>());
    EXPECT_FALSE(find("skip_sprite"));
}

TEST_F(RoundViews, TheWinPanelReportsOnceAndThenLeaves) {
    screen.add<GameWinView>();
    wait(0.4f);
    // The panel is still on its way in, so this tap reports nothing.
    tap("close");
    EXPECT_THAT(screen.heard, IsEmpty());
    wait(1);
    shoot("win-panel");

    tap("close");
    // The first tap has settled it. The second must not add another word, nor fall through to the
    // screen.
    tap("close");
    EXPECT_THAT(screen.heard, ElementsAre("game_win"));
    wait(0.7f);
    EXPECT_TRUE(findView<GameWinView>());
    wait(0.15f);
    EXPECT_FALSE(findView<GameWinView>());
    EXPECT_EQ(screen.touches, 0);
}

TEST_F(RoundViews, TheEndPanelGoesBackOrPlaysAgain) {
    screen.add<BRELKAMOButterFlyEndView>().setCount(12);
    EXPECT_EQ(node<Label>("count").getString(), "12");
    wait(0.55f);
    // Too early again: if it counted, the panel would be gone before its picture is taken.
    tap("fanhui");
    wait(1);
    shoot("end-panel");
    tap("fanhui");
    // The first choice holds, so playing again does not start a loading screen on top of going
    // back.
    tap("chongwan");
    ASSERT_TRUE(stepUntil([] { return !findView<BRELKAMOButterFlyEndView>(); }, 1));
    EXPECT_THAT(screen.heard, ElementsAre("end_over"));
    EXPECT_FALSE(effectLayer().getChildByName("loading"));

    screen.add<BRELKAMOButterFlyEndView>();
    wait(1.2f);
    tap("chongwan");
    wait(0.5f);
    EXPECT_TRUE(effectLayer().getChildByName("loading"));
}

TEST_F(RoundViews, TheClockCanBeDraggedWhileItRunsOut) {
    screen.add<GameTimeView>().setTotalTime(3);
    wait(1);
    // Misses the clock and so reaches the screen, while the drag that follows does not. That
    // leaves a single touch.
    tap(windowCentre());
    drag(middleOf(node("biao")), {600, 400});
    EXPECT_EQ(screen.touches, 1);
    EXPECT_EQ(node("biao").getWindowPosition(), (Vec2{600, 400}));
    // Back at its normal size after being let go.
    EXPECT_EQ(node("biao").getScaleX(), 1);
    shoot("clock");

    wait(2);
    EXPECT_THAT(screen.heard, IsEmpty());
    wait(0.3f);
    EXPECT_THAT(screen.heard, ElementsAre("game_time_timeout"));
    wait(0.5f);
    EXPECT_FALSE(find("game_time"));
}

TEST_F(RoundViews, AStoppedClockNeverTimesOut) {
    auto& clock = screen.add<GameTimeView>();
    clock.setTotalTime(1);
    wait(1.3f);
    // The single second has run out, but the word has not been sent yet. Stopping now must still
    // suppress it, and a second stop while the clock leaves must do no harm.
    clock.stop_time();
    wait(0.3f);
    clock.stop_time();
    wait(0.2f);
    EXPECT_FALSE(find("game_time"));
    EXPECT_THAT(screen.heard, IsEmpty());
}

TEST_F(RoundViews, TheUprightBarFillsAndReportsOnce) {
    auto& bar = screen.add<GameLoadingBarView>();
    bar.setZhuangShiTextureWithTag(2);
    bar.setTotalCount(10);
    for (float expected : {40.0f, 80.0f}) {
        bar.addCount(4);
        EXPECT_EQ(percent(), expected);
        // The ornament rides on the top of the filling: at 40 percent it stands at 0.4 of the
        // bar's height.
        EXPECT_FLOAT_EQ(node("zhuangshi").getY(), node("jdt").getHeight() * expected / 100);
    }
    shoot("upright-bar");

    // 8 + 4 passes the total of 10, so the bar stops at 100 percent. The next call must not report
    // it a second time.
    bar.addCount(4);
    bar.addCount(4);
    EXPECT_EQ(percent(), 100);
    EXPECT_THAT(screen.heard, ElementsAre("loading_full"));
    EXPECT_EQ(bar.getName(), "remove_loading");
    wait(0.3f);
    EXPECT_FALSE(findView<GameLoadingBarView>());
}

TEST_F(RoundViews, TheTopBarCountsDownAndShowsNothingOfATotalOfNought) {
    auto& bar = screen.add<GameLoadingBarTCView>();
    const Vec2 decoration = node("zhuangshi").getPosition();
    bar.setZhuangShiTextureWithTag(3);
    bar.countMode = GameLoadingBarView::CountMode::Down;
    // No total is set yet, so the share must come out as 0 rather than as a division by nought.
    bar.addCount(4);
    EXPECT_EQ(percent(), 0);

    bar.setTotalCount(4);
    // From 4 down to 3 of 4 is 75 percent, and the three taken off later reach 0, which is what
    // reports here. Unlike on the upright bar, the ornament stays put.
    bar.addCount(-1);
    EXPECT_EQ(percent(), 75);
    EXPECT_EQ(node("zhuangshi").getPosition(), decoration);
    shoot("top-bar");
    bar.addCount(-3);
    EXPECT_THAT(screen.heard, ElementsAre("loading_null"));
}

TEST_F(RoundViews, TheClapperboardClapsOnceAndLetsTouchesThrough) {
    screen.add<GameStartView>();
    wait(0.6f);
    // Of the three taps, the first comes before the board is ready and the third while it is
    // already clapping. Just the second one claps, yet the screen receives all of them.
    tap("start");
    wait(1);
    shoot("clapperboard");
    tap("start");
    wait(0.4f);
    tap("start");
    wait(0.15f);
    shoot("clapperboard-shut");
    expectHeardAfter(0.55f - 4.0f / 60, "game_start");
    EXPECT_THAT(takeSounds(), Contains("Tessendrall/daban.mp3").Times(1));
    EXPECT_FALSE(findView<GameStartView>());
    EXPECT_EQ(screen.touches, 3);
}

TEST_F(RoundViews, TheCountdownEndsFourSecondsAfterItIsPlayed) {
    auto& countdown = screen.add<GameActionView>();
    wait(1);
    EXPECT_THAT(takeSounds(), Contains("Tessendrall/daoshu.mp3"));
    // The four seconds run from here and not from when the view was added: 0.5 + 3 + 0.5.
    countdown.action_play();
    wait(0.5f);
    shoot("countdown");
    wait(3);
    shoot("countdown-go");
    EXPECT_EQ(node("action_node_anim").getWindowPosition(), windowCentre());
    expectHeardAfter(0.5f, "action_anim_over");
    EXPECT_FALSE(findView<GameActionView>());
}

TEST_F(RoundViews, TheStepEndViewAsksForNoFileAndTakesNoTouch) {
    screen.add<StepEndView>();
    tap(windowCentre());
    EXPECT_EQ(screen.touches, 1);
    // Loading the view must not ask for a picture that does not exist.
    EXPECT_THAT(takeBadFiles(), IsEmpty());
}

}  // namespace
}  // namespace bonbon

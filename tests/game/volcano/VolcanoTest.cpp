/*
 * These tests play the volcano level by touch and judge it by its sounds, its heat, its clock and
 * the candies on show. The heat starts at 60, rises by one each second and drops by five for a
 * line. To make play predictable, startWith goes past the tip and gives the candies chosen types
 * while they are falling in. After an exchange dealNext does the same with the refill, so a test
 * must name the next board before the candies land.
 */
#include "DataManager.h"
#include "Layers.h"
#include "core/Random.h"
#include "game/players/Story.h"
#include "game/volcano/BRELKAMOHuoShanTiShiView.h"
#include "game/volcano/BRELKAMOHuoShanView.h"
#include "game/volcano/Boards.h"
#include "particles/ParticleSystem.h"

namespace bonbon::volcano {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr const char* kClick = "click_btn.mp3";
constexpr const char* kAccepted = "hulaquanchenggong.mp3";
constexpr const char* kRefused = "hulaquanshibai.mp3";
constexpr const char* kReshuffle = "Tessendrall/zhuanhuan.mp3";
constexpr const char* kEruption = "Tessendrall/huoshanpenfa2.mp3";

// kWorking makes a line of three on the first and of four on the second.
const Types kThree = drawn({".......", "...1...", ".112...", ".......", "......."});
const Types kFour = drawn({".......", "...1...", ".1121..", ".......", "......."});
constexpr Move kWorking{{3, 3}, {2, 3}};

BRELKAMOHuoShanView& level() {
    return required<BRELKAMOHuoShanView>(mainLayer().getUINode(), "the volcano level");
}

// A full bar is 120 degrees, so half a bar reads as 60.
int heat() {
    return static_cast<int>(std::lround(LevelBar(level()).getPercent() * 1.2f));
}

// The hand turns one degree in three seconds: at 30 degrees 90 seconds have passed.
float clockSeconds() {
    return level().child("shizhen").getRotation() * 3;
}

std::vector<std::string> particlesUnder(const Node& parent) {
    std::vector<std::string> files;
    for (Node* each : parent.getChildren()) {
        if (const auto* emitter = dynamic_cast<ParticleSystem*>(each)) files.push_back(emitter->getFile());
    }
    return files;
}

class Volcano : public GameTest {
protected:
    void openTip() {
        // This has to be set before the launch; the level then starts at the tip without telling
        // its story first.
        gameState().set_replay(true);
        launchInto(CURRENTSCENE::Volcano);
        ASSERT_TRUE(stepUntil([] { return findView<BRELKAMOHuoShanTiShiView>() != nullptr; }));
    }

    // Returns in the step in which that board has settled.
    void startWith(const Types& types) {
        openTip();
        // The button cannot be used at once: a tap one second after the tip appears still does
        // nothing.
        wait(2);
        tap("close");
        dealNext(types);
    }

    // Waits until candies are falling in, makes the board that one, and lets it land.
    void dealNext(const Types& types) {
        // Candies this high are still on their way in, which is the moment to change them before
        // the board settles.
        ASSERT_TRUE(stepUntil([] {
            return std::ranges::any_of(level().getCandies(), [](const Node* candy) { return candy->getY() > 600; });
        }));
        // The cell is where the candy will land, so the types can be laid out by it while the node
        // itself is still far above.
        for (auto* candy : level().getCandies()) candy->setType(types[candy->cell.row][candy->cell.col]);
        // The sounds up to here are dropped before the landing, so those of the settling itself,
        // such as the reshuffle of a dead board, are left for the test.
        takeSounds();
        wait(0.5f);
    }

    // Five degrees off, and no cascade.
    void coolOnce() {
        slide(kWorking);
        // Dealing kThree again makes kWorking good for the next line too, so calls can follow one
        // another.
        dealNext(kThree);
    }
};

TEST_F(Volcano, TheTipClosesOnlyByItsButtonOnceThatHasCome) {
    openTip();
    wait(1);
    tap("close");
    wait(1);
    tap(windowCentre());
    wait(1);
    EXPECT_THAT(takeSounds(), ElementsAre("tanchukuang.mp3", "chuxian.mp3"));
    EXPECT_FALSE(node("shizhong").isVisible());

    tap("close");
    wait(0.6f);
    EXPECT_EQ(findView<BRELKAMOHuoShanTiShiView>(), nullptr);
    EXPECT_THAT(takeSounds(), ElementsAre("tanjinkuang.mp3", "dakai_xuanzhuan.mp3", "Tessendrall/ready_go.mp3"));
}

TEST_F(Volcano, AnExchangeClearsItsLineCoolsAndRefills) {
    startWith(kThree);
    slide(kWorking);
    EXPECT_THAT(takeSounds(), ElementsAre(kClick, kAccepted));
    // One line takes 60 down to 55.
    EXPECT_EQ(heat(), 55);
    EXPECT_THAT(particlesUnder(effectLayer()), Contains("")) << "the rain, which has no file";

    slide(kWorking);
    wait(1.5f);
    EXPECT_THAT(takeSounds(), ElementsAre("Tessendrall/huangezi.mp3")) << "and no touch meanwhile";
    EXPECT_EQ(readBoard(), withoutLines(exchanged(kThree, kWorking)));
    EXPECT_EQ(std::ranges::count(particlesUnder(effectLayer()), "Tessendrall/xuehua.plist"), 3);

    dealNext(kFour);
    slide(kWorking);
    wait(1);
    // Four candies at once add a sound that the line of three above did not have.
    EXPECT_THAT(takeSounds(), ElementsAre(kClick, kAccepted, testing::StartsWith("Tessendrall/lianji")));
}

TEST_F(Volcano, OnlyANeighbourThatMakesALineIsExchanged) {
    startWith(kThree);
    // The first pair are two candies of the same type, the second two different ones that make no
    // line. Both are refused aloud.
    for (const Move refused : {Move{{2, 1}, {2, 2}}, Move{{0, 0}, {0, 1}}}) {
        slide(refused);
        EXPECT_THAT(takeSounds(), ElementsAre(kClick, kRefused));
    }

    const Vec2 start = placeOf(kWorking.from);
    press(start);
    // One of these cells lies diagonally from the held candy and the other two rows below it.
    // Neither counts as a try: there is no refusal, and the candy stays held for the real exchange
    // that follows.
    for (const Cell far : {Cell{2, 2}, Cell{1, 3}}) moveFinger(start, placeOf(far), 1);
    EXPECT_THAT(takeSounds(), ElementsAre(kClick));
    EXPECT_EQ(readBoard(), kThree);
    moveFinger(start, placeOf(kWorking.to), 1);
    EXPECT_THAT(takeSounds(), ElementsAre(kAccepted));
}

TEST_F(Volcano, TheHintComesFourSecondsAfterTheLastTry) {
    startWith(kThree);
    wait(3);
    // This try is refused but still starts the four seconds again. The next slide does not, so the
    // hint is absent after 3 + 0.7 seconds and there within the 0.3 that remain.
    slide({{0, 0}, {0, 1}});
    wait(3);
    slide({{2, 1}, {2, 2}});  // two of a kind are no try
    wait(0.7f);
    EXPECT_EQ(find("move_head"), nullptr);
    ASSERT_TRUE(stepUntil([] { return find("move_head") != nullptr; }, 0.3f));
    EXPECT_LT((node("move_head").getWindowPosition() - placeOf(kWorking.to)).length(), 1);
    wait(2.9f);
    EXPECT_LT((node("move_head").getWindowPosition() - placeOf(kWorking.from)).length(), 1);

    slide(kWorking);
    EXPECT_EQ(find("move_head"), nullptr);
}

TEST_F(Volcano, ACascadeCoolsAndTakesNoTouch) {
    // The row of 3s is a line as soon as the board settles, so it clears by itself. The slide
    // comes during that and leaves no click among the sounds.
    startWith(drawn({".......", "...1...", ".112...", ".......", "333...."}));
    slide(kWorking);
    EXPECT_THAT(takeSounds(), ElementsAre("Tessendrall/huangezi.mp3", "Tessendrall/lianji1.mp3"));
    EXPECT_EQ(heat(), 55);

    dealNext(kThree);
    slide(kWorking);
    EXPECT_THAT(takeSounds(), Contains(kAccepted));
}

TEST_F(Volcano, TheClockAndTheHeatStandStillThroughReshufflesInARow) {
    startWith(kDead);
    EXPECT_THAT(takeSounds(), ElementsAre(kReshuffle));
    dealNext(kDead);
    EXPECT_THAT(takeSounds(), ElementsAre(kReshuffle));
    dealNext(kThree);
    EXPECT_EQ(readBoard(), kThree);
    EXPECT_EQ(clockSeconds(), 0);

    wait(2);
    EXPECT_NEAR(clockSeconds(), 2, 0.02);
    // Only the two seconds of play since the last reshuffle count: 60 + 2.
    EXPECT_EQ(heat(), 62);
}

TEST_F(Volcano, NoCandyIsHeldWhileItLeavesOrExchangedWhileItFalls) {
    startWith(kDead);
    press(placeOf(kWorking.from));
    EXPECT_EQ(level().getClickNode(), nullptr);
    release(placeOf(kWorking.from));

    // The candies are now falling in and about to land, as the reshuffle 0.1 seconds after the
    // touches shows. dealNext would be no help here, because it waits until they have landed.
    wait(2.15f);
    for (auto* candy : level().getCandies()) candy->setType(kDead[candy->cell.row][candy->cell.col]);
    takeSounds();
    press(placeOf({2, 2}));
    moveFinger(placeOf({2, 2}), placeOf({2, 3}), 1);
    EXPECT_THAT(takeSounds(), ElementsAre(kClick));
    EXPECT_NE(level().getClickNode(), nullptr);

    wait(0.1f);
    EXPECT_THAT(takeSounds(), ElementsAre(kReshuffle));
    // The candy that was held goes away with the reshuffle, so the level must let go of it.
    EXPECT_EQ(level().getClickNode(), nullptr);
}

TEST_F(Volcano, TheSmokeAndTheGlowFollowTheHeatBothWays) {
    startWith(kThree);
    const Node& crater = node("huoshanpar_pos");
    const Node& glow = node("hongguang");
    // The heat is now just under 80, and after the next wait just under 100. The glow and its
    // sound come only in the second after that, when 100 is passed.
    wait(19.9f);
    EXPECT_THAT(particlesUnder(crater), ElementsAre("Tessendrall/yan2.plist"));
    wait(20);
    EXPECT_THAT(particlesUnder(crater), ElementsAre("Tessendrall/yan3.plist"));
    EXPECT_EQ(glow.getOpacity(), 0);
    EXPECT_THAT(takeSounds(), IsEmpty());

    wait(1);
    EXPECT_GT(glow.getOpacity(), 200);
    EXPECT_THAT(takeSounds(), ElementsAre("Tessendrall/huoshan.mp3"));
    coolOnce();
    EXPECT_EQ(glow.getOpacity(), 0);
    wait(3);
    EXPECT_GT(glow.getOpacity(), 0);
}

TEST_F(Volcano, TheGlowStaysWhenTheHeatDipsForLessThanAStep) {
    startWith(kThree);
    press(placeOf(kWorking.from));
    // Two steps short of 45 seconds the heat is a little under 105. The line takes it a little
    // under 100, and the rise within the same step brings it back, so the glow must not go out.
    step(45 * kStepsPerSecond - 2);
    ASSERT_EQ(heat(), 104);
    moveFinger(placeOf(kWorking.from), placeOf(kWorking.to), 1);
    ASSERT_EQ(heat(), 100);
    wait(1.5f);
    EXPECT_GE(node("hongguang").getOpacity(), 130);
}

TEST_F(Volcano, TheHeatStopsAtZero) {
    startWith(kThree);
    // Together 26 lines take off 130 degrees, more than the 60 at the start and the rise in
    // between, so the heat would go below zero if nothing stopped it.
    for (int line = 0; line < 26; ++line) coolOnce();
    EXPECT_THAT(particlesUnder(node("huoshanpar_pos")), ElementsAre("Tessendrall/yan1.plist"));
    wait(10);
    // This is the rise of the last ten seconds and of the two or three since the last line. A heat
    // that had gone below zero would read less.
    EXPECT_THAT(heat(), testing::AnyOf(12, 13));
}

// Left alone the heat would be 149 when the time is up, so ten lines win and nine do not.
class VolcanoAtTheBell : public Volcano, public testing::WithParamInterface<int> {};

TEST_P(VolcanoAtTheBell, IsWonOnlyIfCoolEnough) {
    startWith(kThree);
    for (int line = 0; line < GetParam(); ++line) coolOnce();
    // The clock stands at 89.5, so the time runs out while the candy is held. The exchange that
    // follows comes too late and must not be accepted.
    wait(89.5f - clockSeconds());
    press(placeOf(kWorking.from));
    wait(0.55f);
    moveFinger(placeOf(kWorking.from), placeOf(kWorking.to), 1);
    wait(3.1f);

    const bool won = GetParam() == 10;
    // Ten lines leave 149 - 50 = 99 and nine leave 149 - 45 = 104.
    EXPECT_EQ(heat(), won ? 99 : 104);
    EXPECT_EQ(findView<GameDefaultView>() == nullptr, won);
    const Texts heard = takeSounds();
    EXPECT_THAT(heard, Contains(won ? "dakai_xuanzhuan.mp3" : kEruption));
    EXPECT_THAT(heard, Not(Contains(kAccepted))) << "the candy that was held at the end";
}

INSTANTIATE_TEST_SUITE_P(Lines, VolcanoAtTheBell, testing::Values(9, 10));

TEST_F(Volcano, LeftAloneItEruptsAfterAMinuteAndIsReplayedWithoutTheStory) {
    startWith(kThree);
    // The bar is full after 60 seconds, but the eruption is heard only about a second later,
    // between this wait and the next short one.
    wait(60.9f);
    EXPECT_EQ(heat(), 120);
    EXPECT_THAT(takeSounds(), Not(Contains(kEruption)));
    wait(0.2f);
    EXPECT_THAT(takeSounds(), Contains(kEruption));
    EXPECT_THAT(particlesUnder(node("huoshanpar_pos")), Contains("Tessendrall/maoyanjiang.plist"));
    wait(1.8f);
    EXPECT_EQ(findView<GameDefaultView>(), nullptr);

    tapReplay();
    closeTip();
    // A replay starts again from 60 at most, so nothing of the full bar is carried over.
    EXPECT_LE(heat(), 60);
}

// A finger that never rests, on every step of every fall, cascade and reshuffle.
class VolcanoUnderARestlessFinger : public Volcano, public testing::WithParamInterface<unsigned> {};

TEST_P(VolcanoUnderARestlessFinger, ShowsItsBoardAfterEverySettle) {
    startWith(kDead);
    seedRandom(GetParam());
    int settles = 0;
    while (clockSeconds() < 60 && heat() < 120) {
        const auto exchanges = workingExchanges(readBoard());
        // While there are gaps or no working exchange, the finger still moves, on a fixed pair, so
        // that touches also fall into the unsettled moments.
        const Move move = exchanges.empty() ? kWorking : exchanges[randomBelow(static_cast<int>(exchanges.size()))];
        press(placeOf(move.from));
        if (level().isSettled()) {
            ++settles;
            const Types shown = readBoard();
            ASSERT_EQ(level().getCandies().size(), 35U);
            // The candies on show and the board behind them are kept separately; a touch at a bad
            // moment could make them differ.
            ASSERT_EQ(shown, typesOf(level().getBoard()));
            ASSERT_EQ(shown, withoutLines(shown));
            ASSERT_THAT(workingExchanges(shown), Not(IsEmpty()));
        }
        moveFinger(placeOf(move.from), placeOf(move.to), 1);
        release(placeOf(move.to));
    }
    // The checks above run only on settled boards, so this makes sure that there were enough of
    // them.
    EXPECT_GT(settles, 10);
}

INSTANTIATE_TEST_SUITE_P(Seeds, VolcanoUnderARestlessFinger, testing::Values(1, 2));

using VolcanoInAWindow = SizedGameTest;

TEST_P(VolcanoInAWindow, IsWonByTouchAboveABanner) {
    launchInto(CURRENTSCENE::Volcano);
    loadBanner();
    EXPECT_THAT(hearStory(), ElementsAre(10));
    playToWin();
    wait(4);
    EXPECT_EQ(findView<GameDefaultView>(), nullptr);
    EXPECT_THAT(takeSounds(), Contains("tongguan.mp3"));
}

TEST_P(VolcanoInAWindow, KeepsItsCandiesClearOfTheNextButtonAboveABanner) {
    gameState().set_replay(true);
    launchInto(CURRENTSCENE::Volcano);
    loadBanner();
    closeTip();
    const auto boxOf = [](const Node& each) {
        // The boxes belong to nodes with different parents and can be compared only in window
        // coordinates.
        return each.getTransformToWindow().apply(Rect{{}, each.getContentSize()});
    };
    const Rect board = boxOf(childOf(node("root_kuang"), "root"));
    EXPECT_LT(board.top(), windowSize().height);
    EXPECT_FALSE(board.intersects(boxOf(required(findPicture("mainbtn_next.png"), "the next button"))));
    EXPECT_FALSE(board.intersects(boxOf(node("jdt"))));
}

INSTANTIATE_TEST_SUITE_P(Windows, VolcanoInAWindow, testing::ValuesIn(kWindowSizes));

}  // namespace
}  // namespace bonbon::volcano

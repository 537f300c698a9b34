/*
 * Plays through the three kinds of reward, cards, daily gifts and trophies, and checks both what
 * is on screen and what reaches the settings file. A test that needs earlier progress stores it
 * before the launch, then opens the view or changes the scene. Results on disk are read through a
 * fresh Settings object, since the shared one could hold values that were not saved. The screen
 * tests run once for each window size and the others once.
 */
#include <fmt/core.h>

#include <ctime>

#include "ButtonLayer.h"
#include "io/Settings.h"
#include "rewards/CollectionManager.h"
#include "rewards/CollectionView.h"
#include "rewards/DailyManager.h"
#include "rewards/DailyView.h"
#include "rewards/TrophyManager.h"
#include "rewards/TrophyView.h"
#include "support/GameTest.h"

namespace bonbon {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class Rewards : public GameTest {};
class RewardScreens : public SizedGameTest {
protected:
    // The window's width goes into the name, so that the sizes do not overwrite each other's
    // pictures: "album" at a width of 960 becomes "album-960".
    void shootSized(std::string_view name) { shoot(fmt::format("{}-{}", name, GetParam().width)); }
};
INSTANTIATE_TEST_SUITE_P(Windows, RewardScreens, testing::ValuesIn(kWindowSizes));

// Builds keys such as "collection3_open". Call it before the launch, as its callers do, so that
// the game starts with them.
void storeOpened(std::string_view subject, const std::vector<int>& ids) {
    for (int id : ids) settings().setBool(fmt::format("{}{}_open", subject, id), true);
}

// What the next launch would find in the file.
std::vector<int> openedOnDisk(std::string_view subject) {
    const Settings disk;
    std::vector<int> ids;
    // Twelve is the number of cards. Ids that were not stored read as false and are left out.
    for (int id = 1; id <= 12; ++id) {
        if (disk.getBool(fmt::format("{}{}_open", subject, id))) ids.push_back(id);
    }
    return ids;
}

// A trophy without a stored place gives {0, 0}.
Vec2 placeOnDisk(int trophy) {
    const Settings disk;
    return {disk.getFloat(fmt::format("trophy{}_x", trophy)), disk.getFloat(fmt::format("trophy{}_y", trophy))};
}

// The visitor answers false even on a match, so the search runs on through the whole tree. The
// tags come in the order in which the nodes are visited.
std::vector<int> shownTags(std::string_view name) {
    std::vector<int> tags;
    GameTest::findFirst([&](Node& each) {
        if (each.getName() == name && each.isShown()) tags.push_back(each.getTag());
        return false;
    });
    return tags;
}

int today() {
    const std::time_t now = std::time(nullptr);
    return std::localtime(&now)->tm_mday;
}

// Differs from today on each day of the month and exists in every month: 27 gives 28, 28 gives 1
// and 31 gives 4.
int anotherDay() {
    return today() % 28 + 1;
}

void expectNear(Vec2 found, Vec2 wanted, float within = 1) {
    EXPECT_LE((found - wanted).length(), within) << found << " is not at " << wanted;
}

// ---- Cards.

TEST_P(RewardScreens, TheAlbumEnlargesACollectedCardAndPutsItBack) {
    // Card 4 is left out, to have one that cannot be enlarged.
    storeOpened("collection", {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12});
    launchInto(CURRENTSCENE::Map);
    uiLayer().addSUINode(make<CollectionView>());
    wait(1);
    shootSized("album");

    EXPECT_EQ(node<Sprite>("card", 4).getFile(), "collect/card_0.png");
    takeSounds();
    tap(node("card", 4));
    EXPECT_FALSE(find("selectView"));
    EXPECT_THAT(takeSounds(), IsEmpty());

    tap(node("card", 11));
    wait(0.5f);
    EXPECT_THAT(takeSounds(), ElementsAre("click_btn.mp3"));
    EXPECT_EQ(node<Sprite>("selectView").getFile(), "collect/card_11.png");
    expectNear(middleOf(node("selectView")), windowCentre());
    EXPECT_FALSE(node("card", 11).isVisible());
    shootSized("album-card");

    // Even the close button only sends the card back, and a second tap does not hold it up.
    tap("close");
    wait(0.25f);
    // This tap falls halfway through the return. If it started the movement afresh, the enlarged
    // card would still be there a quarter of a second later.
    tap("close");
    wait(0.25f);
    EXPECT_FALSE(find("selectView"));
    EXPECT_FALSE(find("huiceng"));
    EXPECT_TRUE(node("card", 11).isVisible());

    // With no card enlarged, the same button now closes the album itself.
    tap("close");
    wait(0.5f);
    EXPECT_FALSE(findView<CollectionView>());
    EXPECT_EQ(screens().getCurrentScene(), CURRENTSCENE::Map);
}

TEST_F(Rewards, OfTwoCollectedCardsBothSparkleAndNoOther) {
    storeOpened("collection", {3, 12});
    launchInto(CURRENTSCENE::Map);
    uiLayer().add<CollectionView>();
    // The comparison yields 1 or 0, so a collected card has exactly one child and the others have
    // none.
    for (int id = 1; id <= 12; ++id) EXPECT_EQ(node("card", id).getChildCount(), id == 3 || id == 12) << id;
    // An id past the last card still gives an entry, uncollected and carrying the id that was
    // asked for.
    EXPECT_EQ(collection().getCollect(13).id, 13);
    EXPECT_FALSE(collection().getCollect(13).collected);
}

TEST_P(RewardScreens, ANewCardFliesToTheCornerWithItsTrailAndFallsSilent) {
    launchInto(CURRENTSCENE::Map);
    uiLayer().add<CollectCardView>().addCollectCard(5);
    wait(2);
    EXPECT_TRUE(findPicture("collect/card_5.png"));
    shootSized("new-card");

    // This brings the time to 4.95 seconds, just before the view removes itself at 5. By then both
    // fliers are within a twentieth of the window's width of the corner, and the loop is still
    // sounding.
    wait(2.95f);
    EXPECT_THAT(headless.audio().getLoops(), ElementsAre("lizilingling.mp3"));
    const Vec2 corner = buttonLayer().getAchievementItem().getWindowPosition();
    for (const char* flier : {"core", "particle"}) {
        expectNear(findView<CollectCardView>()->child(flier).getWindowPosition(), corner, windowSize().width * 0.05f);
    }
    wait(0.05f);
    EXPECT_FALSE(findView<CollectCardView>());
    EXPECT_THAT(headless.audio().getLoops(), IsEmpty());
}

// ---- Daily rewards.

TEST_F(Rewards, EachNewDayOpensTheNextRewardAndTheEighthStartsAgain) {
    launch();
    const std::vector<std::vector<int>> boards = {
        {1}, {1, 2}, {1, 2, 3}, {1, 2, 3, 4}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6, 7}, {1}};
    for (const std::vector<int>& board : boards) {
        EXPECT_TRUE(dailyRewards().openDailyView());
        // A second visit on the same day opens nothing.
        EXPECT_FALSE(dailyRewards().openDailyView());
        EXPECT_EQ(openedOnDisk("daily"), board);
        EXPECT_EQ(Settings().getInt("dailyTime"), today());
        // Makes the last opening look like another day's, so the next round counts as a new day.
        // After the seventh, the board is wiped and begins with reward 1.
        dailyRewards().setDailyTime(anotherDay());
    }
}

TEST_F(Rewards, TheFirstDayIsStoredEvenWhenItsRewardWasAlreadyOpen) {
    // No day is stored with it, so this is still a first visit: the date must be written although
    // the board does not change.
    storeOpened("daily", {1});
    launch();
    EXPECT_TRUE(dailyRewards().openDailyView());
    EXPECT_EQ(Settings().getInt("dailyTime"), today());
    EXPECT_EQ(openedOnDisk("daily"), std::vector{1});
}

TEST_P(RewardScreens, TheDailyBoardGoesOnFromWhatWasStored) {
    storeOpened("daily", {1, 2, 3});
    // Three rewards and a different day make the fourth one today's.
    settings().setInt("dailyTime", anotherDay());
    launchInto(CURRENTSCENE::Map);
    ASSERT_TRUE(dailyRewards().openDailyView());
    uiLayer().add<DailyView>();

    wait(0.5f);
    EXPECT_THAT(shownTags("flag"), ElementsAre(1, 2, 3, 4));
    // The new flag is there from the start but clear. It fades in within the next 0.3 seconds.
    EXPECT_EQ(node("flag", 4).getOpacity(), 0);
    wait(0.3f);
    EXPECT_EQ(node("flag", 4).getOpacity(), kOpaque);
    for (int day = 1; day <= 7; ++day) {
        EXPECT_EQ(childOf(node("daily", day), "today").isVisible(), day == 4);
        EXPECT_EQ(childOf(node("daily", day), "day").isVisible(), day != 4);
    }
    shootSized("daily");

    // A tap on the board itself does not close it.
    tap(windowCentre());
    EXPECT_TRUE(findView<DailyView>());
    tap("close");
    EXPECT_FALSE(findView<DailyView>());
}

// ---- Trophies.

TEST_P(RewardScreens, ANewTrophyInterruptsASceneChangeAndStaysWhereItIsDragged) {
    launchInto(CURRENTSCENE::Map);
    trophyCase().openTrophy(1);
    EXPECT_THAT(openedOnDisk("trophy"), ElementsAre(1));

    // The change to Cooking is held up by the new trophy: the game is still on the map while it is
    // presented, and goes to the trophy room afterwards.
    screens().changeScene(CURRENTSCENE::Cooking, true);
    wait(1.5f);
    shootSized("new-trophy");
    EXPECT_THAT(shownTags("jiangbei"), ElementsAre(1));
    EXPECT_TRUE(node("guang").isVisible());
    EXPECT_EQ(screens().getCurrentScene(), CURRENTSCENE::Map);

    wait(2.5f);
    ASSERT_TRUE(findView<TrophyView>());
    EXPECT_FALSE(findView<TrophyOpenView>());
    EXPECT_THAT(shownTags("jiangbeihui"), ElementsAre(2, 3, 4, 5, 6, 7, 8, 9));
    const Node& trophy = node("jiangbei", 1);
    const Vec2 shelf = trophy.getPosition();
    // The starting place is stored as soon as she reaches the room, before any drag.
    EXPECT_EQ(placeOnDisk(1), shelf);
    EXPECT_GT(effectLayer().getChildCount(), 0) << "no hint hand";
    wait(0.5f);
    shootSized("trophy-room-first");

    // A trophy not yet won cannot be moved, so no place is stored for it.
    drag(middleOf(node("jiangbeihui", 9)), windowCentre());
    EXPECT_EQ(placeOnDisk(9), Vec2{});

    // Held off its middle, it moves as far as the finger does.
    const Vec2 grip = middleOf(trophy) + Vec2{20, 30};
    const Vec2 way{200, -250};
    // The finger moves in window points and the trophy in the room's own. At a small scale of 0.5,
    // a drag of (100, -125) moves it by (200, -250).
    drag(grip, grip + way * smallScale());
    expectNear(trophy.getPosition(), shelf + way);
    expectNear(placeOnDisk(1), shelf + way, 1.5f);
    EXPECT_EQ(effectLayer().getChildCount(), 0);

    // It is open already, so it does not count as new and the change of scene goes straight
    // through.
    trophyCase().openTrophy(1);
    screens().changeScene(CURRENTSCENE::Map, false);
    EXPECT_EQ(screens().getCurrentScene(), CURRENTSCENE::Map) << "a trophy is presented only once";
}

TEST_P(RewardScreens, TrophiesStandWhereTheyWereStoredUnlessThatIsOutOfSight) {
    storeOpened("trophy", {1, 2, 3, 4, 5, 6, 7, 8, 9});
    settings().setInt("trophy2_x", 200);
    settings().setInt("trophy2_y", 330);
    // Out of sight to the right, so trophy 3 falls back to the place of its empty stand.
    settings().setInt("trophy3_x", 1400);
    launchInto(CURRENTSCENE::Trophies);
    wait(0.5f);
    shootSized("trophy-room");

    EXPECT_THAT(shownTags("jiangbeihui"), IsEmpty());
    EXPECT_EQ(node("jiangbei", 2).getPosition(), (Vec2{200, 330}));
    EXPECT_EQ(node("jiangbei", 3).getPosition(), node("jiangbeihui", 3).getPosition());
}

TEST_F(Rewards, ANewTrophyWaitsWhileTheLogoOrTitleIsLeftOrTheRoomEntered) {
    launch();
    screens().changeScene(CURRENTSCENE::Logo, false);
    // There is no tenth trophy: opening it announces nothing, and asking for it gives an unopened
    // entry with that id.
    trophyCase().openTrophy(10);
    EXPECT_EQ(trophyCase().getNewOpenTrophy(), 0);
    EXPECT_EQ(trophyCase().getTrophy(10).id, 10);
    EXPECT_FALSE(trophyCase().getTrophy(10).opened);

    trophyCase().openTrophy(7);
    // The pending trophy 7 would hold up an ordinary change. These three, leaving the logo,
    // leaving the title and entering the room, must each arrive at once.
    for (CURRENTSCENE next : {CURRENTSCENE::Title, CURRENTSCENE::Map, CURRENTSCENE::Trophies}) {
        screens().changeScene(next, false);
        EXPECT_EQ(screens().getCurrentScene(), next);
    }
    EXPECT_THAT(takeSounds(), Contains("chuxian.mp3"));
    EXPECT_FALSE(findView<TrophyOpenView>());
}

}  // namespace
}  // namespace bonbon

/*
 * Tests a moving strip of cells: how it wraps, what counts as a tap, how it opens and closes, and
 * which of its items are locked. open fills the list with cells 1 to 8, and a chosen cell reports
 * to the list's parent, the screen, whose heard list the tests read. Video locks depend on reports
 * that callNative makes in place of the platform's Java side: a video must be reported ready
 * before they show.
 */
#include "LocalManager.h"
#include "io/Settings.h"
#include "kit/AutoMoveListView.h"
#include "rewards/CollectionManager.h"
#include "services/GameJieSuoManager.h"
#include "services/NativeEntryPoints.h"
#include "services/RewardVideoViews.h"
#include "support/WidgetTest.h"
#include "ui/Label.h"

namespace bonbon {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The videos lock its items 2, 4 and 6.
constexpr const char* kHair = "icon_BRELKAMOHuaZhuang_toufa";

// The using line keeps the base's other onClick overloads visible, which the override would hide.
struct Cell : ListIconView {
    using ListIconView::onClick;
    void onClick() override { tell(getListView()->getParent(), "chose " + std::to_string(getIconNum())); }
};

// The make-up scene's frame, with a clear button added.
struct List : AutoMoveListView {
    void onRun() override { addBox(loadUI("c_csb/list.csb"), "qingchu", {500, 300}); }
};

class ChoiceList : public WidgetTest {
protected:
    // Eight cells in slots of 100, standing still.
    void open(LIST_DIRECTION direction = LIST_DIRECTION::Vertical) {
        // Called again in a test, this replaces the cells, so state kept only in the old ones is
        // gone.
        std::vector<ListIconView*> cells;
        for (int num = 1; num <= 8; ++num) {
            Cell& made = make<Cell>();
            made.setIconName(kHair);
            made.setIconNum(num);
            made.setListView(&list);
            made.setIsClickFlag(num % 2 ? ClickMark::Spinning : ClickMark::Bottom);
            made.addFile("lv5/ui/c_mt_" + std::to_string(num) + ".png", 0.75f);
            cells.push_back(&made);
        }
        list.addIconView(cells, direction);
        list.setListVisible(true);
        wait(0.5f);
    }
    ListIconView& cell(int num) const { return *list.getIcons()[num - 1]; }
    // The numbers of the cells that show a child of that name.
    std::string cellsWith(const char* name) const {
        std::string numbers;
        for (const auto& each : list.getIcons()) {
            const Node* part = each->getChildByName(name);
            if (part && part->isVisible()) numbers += std::to_string(each->getIconNum());
        }
        return numbers;
    }
    // The slots must lie end to end, and begin at or before the area's start.
    void expectUnbroken(LIST_DIRECTION direction) const {
        std::vector<float> starts;
        for (const auto& each : list.getIcons()) {
            const bool across = direction == LIST_DIRECTION::Horizontal;
            // Heights grow upwards, so a vertical strip is measured down from the top of the area.
            // The position is the cell's middle, and 50 is half a slot.
            starts.push_back((across ? each->getX() : node("quyu").getHeight() - each->getY()) - 50);
        }
        std::ranges::sort(starts);
        // At most one slot may lie before the area, with a point of slack at either end.
        EXPECT_THAT(starts[0], testing::AllOf(testing::Le(1), testing::Ge(-101)));
        for (std::size_t i = 1; i < starts.size(); ++i) EXPECT_NEAR(starts[i] - starts[i - 1], 100, 1.01);
    }

    List& list = screen.add<List>();
};

TEST_F(ChoiceList, TheStripStaysUnbrokenByItselfAndUnderFlicksBothWays) {
    for (const auto direction : {LIST_DIRECTION::Vertical, LIST_DIRECTION::Horizontal}) {
        const Vec2 forward = direction == LIST_DIRECTION::Vertical ? Vec2{0, 1} : Vec2{-1, 0};
        open(direction);
        const Vec2 before = cell(3).getPosition();
        list.setAutoEnable(true);
        step(100);
        EXPECT_EQ(cell(3).getPosition(), before + forward * 100);
        // With the 100 before, 1800 steps of one point carry the strip of 800 more than twice
        // round.
        step(1700);
        expectUnbroken(direction);

        const Vec2 middle = middleOf(node("quyu"));
        for (const float flick : {680.0f, -680.0f}) {
            drag(middle, middle + forward * flick, 2);
            expectUnbroken(direction);
        }
    }
    EXPECT_THAT(screen.heard, IsEmpty());
}

TEST_F(ChoiceList, AShortMoveIsATapAndALongerOneHoldsTheStrip) {
    open();
    list.setAutoEnable(true);
    tap(cell(2));
    // 49 points still choose the cell, and the 50 further down take hold of the strip instead.
    drag(middleOf(cell(3)), middleOf(cell(3)) + Vec2{0, 49}, 1);
    EXPECT_THAT(screen.heard, ElementsAre("chose 2", "chose 3"));
    EXPECT_EQ(cellsWith("list_yes"), "3");

    const Vec2 start = middleOf(cell(2));
    press(start);
    moveFinger(start, start + Vec2{0, 50}, 1);
    const float held = cell(2).getY();
    step(10);
    moveFinger(start, start + Vec2{0, 80}, 1);
    // Ten steps have not moved the held strip; only the finger's 30 points have.
    EXPECT_EQ(cell(2).getY(), held + 30);
    release(start + Vec2{0, 80});
    // Let go, it moves by itself again, by one point.
    EXPECT_EQ(cell(2).getY(), held + 31);
    EXPECT_EQ(cellsWith("list_yes"), "3");

    tap("qingchu");
    EXPECT_EQ(cellsWith("list_yes"), "");
}

TEST_F(ChoiceList, TheDoneButtonClosesItOnceAndAShowCancelsTheHiding) {
    open();
    tap("btn_ok");
    // The list is on its way out, so this tap is not heard.
    tap(cell(1));
    EXPECT_GT(list.getX(), 0);
    list.setListVisible(true);
    // Not heard either: the button stays used up until show_btn_ok brings it back.
    tap("btn_ok");
    wait(1);
    EXPECT_THAT(screen.heard, ElementsAre("game_listview_btn_ok"));
    EXPECT_TRUE(list.isVisible());
    EXPECT_EQ(list.getPosition(), Vec2{});
    EXPECT_FALSE(node("btn_ok").isVisible());

    list.show_btn_ok();
    wait(1);
    tap("btn_ok");
    wait(0.5f);
    EXPECT_EQ(screen.heard.size(), 2);
    EXPECT_FALSE(list.isVisible());
    EXPECT_FLOAT_EQ(list.getX(), node("bg").getWidth() * 1.1f);
}

TEST_F(ChoiceList, ACellIsDraggedOutOnlyWhereThatIsAllowed) {
    open();
    const auto comesOut = [&](int num) {
        const Vec2 start = middleOf(cell(num));
        press(start);
        moveFinger(start, start - Vec2{120, 0});
        // Looked for while the finger is still down; the wait after the release lets the cell
        // settle before the next try.
        const bool out = find("drop_view") != nullptr;
        release(start - Vec2{120, 0});
        wait(0.4f);
        return out;
    };
    EXPECT_FALSE(comesOut(2));
    list.setIsDroped(true);
    EXPECT_TRUE(comesOut(2));
    EXPECT_TRUE(cell(2).isVisible());
    // With a video ready item 2 is locked, and the drag then asks for the video instead.
    callNative("ADRewardVideoManager", "onRewardVideoSuccess");
    EXPECT_FALSE(comesOut(2));
    EXPECT_THAT(takeJavaCalls(), Contains("showRewardVideo"));
    EXPECT_THAT(screen.heard, IsEmpty());
}

TEST_F(ChoiceList, ACellTakesItsSizeFromItsFirstPictureOrItsBackground) {
    Cell& made = make<Cell>();
    made.addFile("list_yes_1.png", 0.5f);
    made.addFile("lock_ad.png");
    // That is 79.36 each way. The second picture, added without this scale, does not change it.
    const Size first = Size{124, 124} * 1.28f * 0.5f;
    EXPECT_EQ(made.getContentSize(), first);
    made.addBgFile("list_yes_2.png");
    EXPECT_EQ(made.getContentSize(), (Size{124, 134}));
    EXPECT_EQ(made.child("icon_bg").getPosition(), (Vec2{62, 67}));
    // The background changes the cell's size but leaves the picture where it was.
    EXPECT_EQ(made.child("icon").getPosition(), first.centre());
}

class ItemLocks : public ChoiceList {
protected:
    static void report(const char* method) { EXPECT_TRUE(callNative("ADRewardVideoManager", method)); }
    // With a video ready, and a tap on a locked cell.
    void startVideo(int num) {
        // Until a video is ready the cell is not locked, and a tap would choose it.
        report("onRewardVideoSuccess");
        tap(cell(num));
        ASSERT_THAT(takeJavaCalls(), Contains("showRewardVideo"));
    }
    std::string lockedCells() const {
        // Reading the locks makes a video ready, as they are hidden without one.
        report("onRewardVideoSuccess");
        return cellsWith("lock_rewardvideo");
    }
};

TEST_F(ItemLocks, AVideoWatchedToItsEndFreesOneItemForGood) {
    open();
    EXPECT_EQ(cellsWith("lock_rewardvideo"), "");
    EXPECT_EQ(lockedCells(), "246");
    tap(cell(3));

    startVideo(4);
    // Tapped while the video plays, so it is not heard.
    tap(cell(1));
    EXPECT_EQ(cellsWith("lock_rewardvideo"), "");
    EXPECT_EQ(headless.audio().getMusicVolume(), 0);

    report("onRewardVideoCloseComplete");
    EXPECT_EQ(headless.audio().getMusicVolume(), 1);
    // The reward is given on the twelfth step after the video has closed, not at once.
    step(11);
    EXPECT_EQ(lockedCells(), "246");
    step();
    EXPECT_EQ(lockedCells(), "26");

    // These are new cells, so the freed item must have been remembered outside the old one.
    open();
    EXPECT_EQ(lockedCells(), "26");
    tap(cell(4));
    EXPECT_THAT(screen.heard, ElementsAre("chose 3", "chose 4"));
}

TEST_F(ItemLocks, AVideoThatEndsEarlyOrOutlivesItsItemFreesNothing) {
    open();
    for (const char* ending : {"onRewardVideoClose", "onRewardVideoFailed"}) {
        startVideo(2);
        report(ending);
        wait(0.5f);
        EXPECT_EQ(lockedCells(), "246") << ending;
    }

    startVideo(2);
    // The cell that asked for the video is replaced while it plays, and the reward goes to nobody.
    open();
    report("onRewardVideoCloseComplete");
    wait(0.5f);
    EXPECT_EQ(find("video_loading"), nullptr);
    open();
    EXPECT_EQ(lockedCells(), "246");

    startVideo(2);
    report("onRewardVideoCloseComplete");
    // The scene changes before the reward's delay is over, and the reward is dropped.
    screens().changeScene(CURRENTSCENE::Title, true);
    wait(0.4f);
    EXPECT_EQ(lockedCells(), "246");
}

TEST_F(ItemLocks, ARewardGoesToTheItemThatWasWatchedFor) {
    open();
    startVideo(2);
    report("onRewardVideoCloseComplete");
    // The second video starts while the reward for item 2 is still due, and must not take it over.
    startVideo(4);
    wait(0.5f);
    EXPECT_EQ(lockedCells(), "46");
    report("onRewardVideoCloseComplete");
    wait(0.5f);
    EXPECT_EQ(lockedCells(), "6");
}

TEST_F(ItemLocks, AListedItemShowsATipUntilASettingOpensIt) {
    settings().setBool(std::string(kHair) + "3", true);
    // Both items are listed, but only 1 is locked, as the setting above has opened 3.
    savedLocks().setLockList({{kHair, 1}, {kHair, 3}});
    savedState().readLocal();
    open();
    EXPECT_EQ(cellsWith("game_lock_icon"), "1");

    tap(cell(1));
    shootOnMeadow("lock-tip");
    EXPECT_EQ(node<Label>("tishi_text").getString(), "Keep playing to unlock it!");
    wait(0.5f);
    EXPECT_EQ(find("tishi_text"), nullptr);
    EXPECT_THAT(screen.heard, IsEmpty());

    savedLocks().setCurrentOpen(kHair, 1);
    savedState().readLocal();
    tap(cell(1));
    EXPECT_THAT(screen.heard, ElementsAre("chose 1"));
}

TEST_F(ItemLocks, TheFailureNoticeHoldsEveryTouchUntilItsButtonIsTapped) {
    open();
    uiLayer().add<RewardVideoFailView>();
    wait(0.5f);
    shootOnMeadow("video-failed");
    // Swallowed by the notice, though the cell has no lock.
    tap(cell(1));
    tap("ok");
    tap(cell(3));
    EXPECT_THAT(screen.heard, ElementsAre("chose 3"));
}

TEST_F(GameTest, CollectedCardsAreReadAndWrittenUnderTheirKeys) {
    settings().setBool("collection12_open", true);
    launch();
    EXPECT_TRUE(collection().getCollect(12).collected);
    EXPECT_FALSE(collection().getCollect(11).collected);
    EXPECT_EQ(collection().getCollect(13).id, 13);

    // The store is changed behind the game's back; saving writes the collected state from memory
    // over it.
    settings().setBool("collection12_open", false);
    savedState().writeLocal_Collect();
    EXPECT_TRUE(settings().getBool("collection12_open"));
}

}  // namespace
}  // namespace bonbon

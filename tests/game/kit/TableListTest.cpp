/*
 * Tests a scrolling list whose rows can be tapped, locked behind reward videos or pulled out, and
 * which can itself be slid away. The fixture fills it with eight rows that report their number to
 * the screen when chosen, so screen.heard holds the choices in order. A row finds the screen
 * through its list, so it must be given the list before it is tapped.
 */
#include "kit/GameListView.h"
#include "services/NativeEntryPoints.h"
#include "support/WidgetTest.h"

namespace bonbon {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

struct Sweet : ListIconView {
    using ListIconView::onClick;
    void onClick() override { tell(getListView()->getParent(), std::to_string(getIconNum())); }
};

struct SweetTable : GameListView {
    void onRun() override { loadUI("game_ui/csb/table_list.csb", ALIGNTYPE::RightMiddle); }
};

// Eight rows of 100, of which the videos lock 2, 4 and 6, in a window of twice the layout's scale.
class TableList : public WidgetTest {
protected:
    // The list member is already built when this body runs, so open() can fill it.
    TableList() : WidgetTest(kLayoutSize * 2) { open(LIST_DIRECTION::Vertical); }

    void open(LIST_DIRECTION direction) {
        std::vector<ListIconView*> cells;
        for (int num = 1; num <= 8; ++num) {
            cells.push_back(&make<Sweet>());
            cells.back()->setListView(&list);
            cells.back()->setIsClickFlag(ClickMark::Spinning);
            cells.back()->setIconNum(num);
            cells.back()->setIconName("icon_BRELKAMOHuaZhuang_toufa");
            cells.back()->addFile("game_ui/dots/sweet_" + std::to_string(1 + num % 5) + ".png", 0.75f);
        }
        list.addIconView(cells, direction);
        list.setListVisible(true);
        wait(0.5f);
    }
    // Row numbers start at 1, indices at 0. The row is looked up each time because open() can
    // replace them all.
    ListIconView& row(int num) const { return *list.getIcons()[num - 1]; }
    static Vec2 offset() { return findView<TableView>()->getContentOffset(); }

    SweetTable& list = screen.add<SweetTable>();
};

TEST_F(TableList, ATapChoosesOneRowUnlessItIsBlankOrLocked) {
    row(3).child("icon").setOpacity(0);
    // Row 3 is blank and says nothing; the mark moves from row 2 to row 1.
    for (int num : {2, 1, 3}) tap(row(num));
    EXPECT_THAT(screen.heard, ElementsAre("2", "1"));
    EXPECT_THAT(takeSounds(), ElementsAre("doudou.mp3", "doudou.mp3"));
    EXPECT_EQ(row(2).getChildByName("list_yes"), nullptr);
    EXPECT_NE(row(1).getChildByName("list_yes"), nullptr);

    row(3).child("icon").setOpacity(kOpaque);
    // Only now do the locks take hold. Row 6 gets one as well, although it is scrolled out of the
    // scene.
    callNative("ADRewardVideoManager", "onRewardVideoSuccess");
    wait(0.3f);
    shootOnMeadow("table-list");
    ASSERT_FALSE(row(6).isInScene());
    EXPECT_TRUE(row(6).child("lock_rewardvideo").isVisible());
    tap(row(2));
    EXPECT_THAT(takeJavaCalls(), Contains("showRewardVideo"));
    EXPECT_EQ(screen.heard.size(), 2);
}

TEST_F(TableList, ItsButtonsRunToTheEndsSlideItAwayAndCloseIt) {
    tap("bottom");
    wait(0.5f);
    tap(row(8));
    // A press on the button that ends elsewhere still runs to the first row. Its offset is the 390
    // of visible height less 800 of rows, -410.
    drag(middleOf(node("top")), middleOf(row(7)));
    wait(0.5f);
    EXPECT_EQ(offset(), (Vec2{0, -410}));

    tap("up");
    wait(0.6f);
    EXPECT_FALSE(list.isVisible());
    EXPECT_NEAR(list.getX(), 332, 0.01);
    // The button has to remain in the window, or the list could not be called back.
    EXPECT_LT(middleOf(node("up")).x, windowSize().width);
    tap("up");
    wait(0.5f);
    EXPECT_TRUE(list.isVisible());
    EXPECT_EQ(list.getPosition(), Vec2{});

    tap("btn_ok");
    wait(0.6f);
    // Once btn_ok has closed the list, this button no longer brings it back.
    tap("up");
    EXPECT_FALSE(list.isVisible());
    EXPECT_THAT(screen.heard, ElementsAre("8", "game_listview_btn_ok"));
}

TEST_F(TableList, APullAcrossLiftsAFreeRowAndAPullAlongScrolls) {
    const auto lifts = [&](int num, Vec2 pull) {
        const Vec2 from = middleOf(row(num));
        press(from);
        moveFinger(from, from + pull);
        const bool lifted = list.isDragging();
        wait(0.2f);
        release(from + pull);
        wait(0.4f);
        return lifted;
    };
    // 125 is far enough, as the same pull shows below, but dropping is not allowed yet.
    EXPECT_FALSE(lifts(1, {-125, 0}));
    list.setIsDroped(true);
    callNative("ADRewardVideoManager", "onRewardVideoSuccess");
    EXPECT_FALSE(lifts(1, {-115, 0}));
    EXPECT_FALSE(lifts(2, {-200, 0}));
    // Both failed pulls on row 1 ended as taps; the locked row 2 said nothing.
    EXPECT_THAT(screen.heard, ElementsAre("1", "1"));
    screen.heard.clear();

    EXPECT_TRUE(lifts(1, {-125, 0}));
    EXPECT_TRUE(row(1).isShown());
    EXPECT_EQ(offset(), list.getListMinContentOffset());
    EXPECT_FALSE(lifts(3, {0, 200}));
    // The window has twice the layout's scale, so a pull of 200 scrolls by 100, from -410 to -310.
    EXPECT_NEAR(offset().y, -310, 0.01);
    EXPECT_THAT(screen.heard, IsEmpty());
}

TEST_F(TableList, RunsBackToItsFirstRowInEitherDirection) {
    // Upright, offset 0 shows the last row; sideways the end is the 132 of visible width less 800
    // of cells, -668.
    for (const auto& [direction, size, last] : {std::tuple{LIST_DIRECTION::Vertical, Size{132, 100}, Vec2{}},
                                                {LIST_DIRECTION::Horizontal, Size{100, 390}, Vec2{-668, 0}}}) {
        open(direction);
        // Index 7 is the eighth and last row; one past it gives an empty size.
        EXPECT_EQ(list.getIconSize(7), size);
        EXPECT_EQ(list.getIconSize(8), Size{});
        // Jumps to the end at once and then slides back, so that row 1 can be tapped half a second
        // later.
        list.playEndSlideStart();
        EXPECT_EQ(offset(), last);
        wait(0.5f);
        tap(row(1));
    }
    EXPECT_THAT(screen.heard, ElementsAre("1", "1"));
}

}  // namespace
}  // namespace bonbon

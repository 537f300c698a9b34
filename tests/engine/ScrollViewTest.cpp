/*
 * Drives a table of rows 100 high by touches and time, and checks where its content comes to rest.
 * The fixture is also the table's source: it tells the number and size of the rows, makes a new
 * cell when asked and collects the rows that were tapped. Touches go straight to the table, while
 * coasting and springing back need wait() or step() afterwards. A vertical table starts at its
 * lowest offset, which shows the top row.
 */
#include "support/EngineTest.h"
#include "ui/TableView.h"

namespace engine {
namespace {

using testing::ElementsAre;

Touch at(Vec2 point) {
    return {.location = point};
}

// A view of 200 by 300 in the window's corner, over rows of 100 by 100.
class ScrollViewTest : public EngineTest, public TableViewSource {
protected:
    TableView& makeTable(long rows, ScrollView::Direction direction = ScrollView::Direction::Vertical) {
        // The table asks this object for the number of rows, so it must be set before the reload.
        rowCount = rows;
        table = scene().add<TableView>(*this, Size{200, 300}, direction);
        table->reloadData();
        return *table;
    }
    void pull(Vec2 from, Vec2 to) {
        table->onTouchBegan(at(from));
        // No step runs between these moves, so a test that wants the finger to rest has to wait
        // before it ends the touch.
        for (int i = 1; i <= 5; ++i) table->onTouchMoved(at(from + (to - from) * static_cast<float>(i) / 5));
    }
    void drag(Vec2 from, Vec2 to) {
        pull(from, to);
        table->onTouchEnded(at(to));
    }
    float offset() const { return table->getContentOffset().y; }

    long numberOfCellsInTableView(TableView& /*table*/) override { return rowCount; }
    Size tableCellSizeForIndex(TableView& /*table*/, long /*index*/) override { return {100, 100}; }
    TableViewCell& tableCellAtIndex(TableView& /*table*/, long /*index*/) override { return make<TableViewCell>(); }
    void tableCellTouched(TableView& /*table*/, TableViewCell& row) override { taps.push_back(row.getIndex()); }

    long rowCount = 0;
    Handle<TableView> table;
    std::vector<long> taps;
};

TEST_F(ScrollViewTest, RowsStartAtTheTopOrTheLeftAndAreBuiltAsTheyComeIntoView) {
    // A single row is lower than the view and still hangs from its top: 300 - 100 = 200.
    EXPECT_EQ(makeTable(1).getCell(0)->getWindowPosition(), (Vec2{0, 200}));
    EXPECT_EQ(makeTable(10, ScrollView::Direction::Horizontal).getCell(1)->getWindowPosition(), (Vec2{100, 0}));
    EXPECT_EQ(table->getMinOffset(), (Vec2{-800, 0}));
    EXPECT_EQ(makeTable(10).getCell(1)->getWindowPosition(), (Vec2{0, 100}));
    EXPECT_EQ(table->getCell(9), nullptr);

    table->setContentOffset(table->getMaxOffset(), 0.5f);
    wait(0.5f);
    EXPECT_EQ(table->getCell(9)->getWindowPosition(), Vec2{});
    EXPECT_FALSE(table->getCell(0)->isVisible());
}

TEST_F(ScrollViewTest, AWobblyTapTouchesARowButADragOrATouchOutsideDoesNot) {
    makeTable(10);
    // Both points are in row 1, which spans 100 to 200, and they are some 7 apart, which still
    // counts as a tap.
    drag({50, 150}, {54, 156});
    EXPECT_FALSE(table->onTouchBegan(at({50, -50})));
    table->onTouchEnded(at({50, -50}));
    drag({50, 150}, {50, 190});
    EXPECT_THAT(taps, ElementsAre(1));
}

TEST_F(ScrollViewTest, AFlingCoastsToAStopButARestingFingerFlingsNothing) {
    makeTable(20).setScale(2);
    pull({50, 50}, {90, 250});
    // At scale 2 a pull of 200 moves the content by 100, up from 300 - 2000 = -1700. The 40
    // sideways are ignored.
    EXPECT_EQ(table->getContentOffset(), (Vec2{0, -1600}));
    wait(0.5f);
    table->onTouchEnded(at({90, 250}));
    wait(1);
    EXPECT_EQ(offset(), -1600);

    drag({50, 50}, {50, 250});
    wait(2);
    const float stoppedAt = offset();
    // The finger let go at -1500, so the content coasted over 200 further.
    EXPECT_GT(stoppedAt, -1300);
    wait(1);
    EXPECT_EQ(offset(), stoppedAt);
}

TEST_F(ScrollViewTest, ItSpringsBackFromPastItsEndOrNeverGoesThere) {
    makeTable(4);
    drag({50, 250}, {50, 50});
    // Four rows may rest between 300 - 400 = -100 and 0.
    EXPECT_LT(offset(), -100);
    wait(0.5f);
    EXPECT_EQ(offset(), -100);

    table->setBouncing(false);
    drag({50, 50}, {50, 250});
    // Without a stop at the end, the pull of 200 would reach 100.
    EXPECT_EQ(offset(), 0);
    step();
    EXPECT_EQ(offset(), 0);
}

}  // namespace
}  // namespace engine

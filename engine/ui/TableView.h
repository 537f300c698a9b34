#pragma once

#include <vector>

#include "ui/ScrollView.h"

namespace engine {

class TableView;

// One row of a table. The table gives it its index, size and place.
class TableViewCell : public Node {
public:
    long getIndex() const { return index; }

private:
    friend class TableView;

    long index = 0;
};

// Gives a table its rows and hears what the finger does with them.
class TableViewSource {
public:
    virtual long numberOfCellsInTableView(TableView& table) = 0;
    virtual Size tableCellSizeForIndex(TableView& table, long index) = 0;
    // Asked when the row first comes into view after a reload.
    virtual TableViewCell& tableCellAtIndex(TableView& table, long index) = 0;

    virtual void tableCellTouched(TableView& /*table*/, TableViewCell& /*row*/) {}
    virtual void scrollViewDidScroll(ScrollView& /*view*/) {}

protected:
    ~TableViewSource() = default;
};

// A scrolling list whose rows run from the top down, or from left to right. It is empty until reloadData().
class TableView : public ScrollView {
public:
    // The source must outlive the table, as an ancestor does.
    TableView(TableViewSource& source, Size viewSize, Direction direction);

    // Drops the rows and asks for them again. The list stays as far from its first row as it was.
    void reloadData();
    // Null until the row has come into view.
    TableViewCell* getCell(long index) const;

    // The row under the finger, until the finger drags or lifts. Cancelling the touch drops it without a tap.
    TableViewCell* getTouchedCell() const { return isTapping() ? touched.get() : nullptr; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    struct Row {
        Rect box;
        Handle<TableViewCell> cell = {};
    };

    void onScrolled() override;
    Vec2 firstRowOffset() const;
    TableViewCell* cellUnder(Vec2 windowPoint) const;

    TableViewSource& source;
    std::vector<Row> rows;
    Handle<TableViewCell> touched;
};

}  // namespace engine

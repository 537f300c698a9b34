#pragma once

#include <vector>

#include "kit/ChoiceListView.h"
#include "ui/TableView.h"

namespace bonbon {

// A choice list that scrolls between two ends. A subclass loads the scene file, which may also hold the buttons "up"
// (slide away and back), "top" and "bottom" (run to an end). The list is hidden until it is first shown.
class GameListView : public ChoiceListView, public TableViewSource {
public:
    GameListView() : ChoiceListView(TouchPriority::kTableList) { setVisible(false); }

    // Takes over the cells in place of the earlier ones, and builds the table.
    void addIconView(const std::vector<ListIconView*>& cells, LIST_DIRECTION direction);
    void setListVisible(bool show) override;

    // The size of a row; empty for an index outside the list.
    Size getIconSize(long index) const;
    Vec2 getListMinContentOffset() const { return tableView ? tableView->getMinOffset() : Vec2{}; }
    // Runs from the last rows to the first.
    void playEndSlideStart();
    // Runs from the table's minimum offset to its maximum.
    void playBRELKAMOlideEnd() { runThrough(true); }

    long numberOfCellsInTableView(TableView&) override { return std::ssize(getIcons()); }
    Size tableCellSizeForIndex(TableView&, long index) override { return getIconSize(index); }
    TableViewCell& tableCellAtIndex(TableView& table, long index) override;
    void tableCellTouched(TableView& table, TableViewCell& row) override;
    void scrollViewDidZoom(ScrollView&) {}

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void onListDropBegan(const Touch& touch) override;

private:
    ListIconView* iconAt(long index) const;
    bool pressButton(const Touch& touch);
    bool pullsCellOut(const Touch& touch) const;
    Vec2 hiddenPlace() const;
    void runThrough(bool towardsMaximum);

    bool isBtnTouch = false;
    bool isHidden = false;
    // Hidden by "up", which then has to answer unseen: nothing else would bring the list back.
    bool isTuckedAway = false;
    bool isOffset = false;
    Vec2 touchPos;
    Handle<ListIconView> touchIcon;
    Handle<TableView> tableView;
};

}  // namespace bonbon

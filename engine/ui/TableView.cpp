/*
 * Lays out a list of rows and keeps their cells in step with the scrolling. reloadData() asks the
 * source for sizes and fixes a box for each row; onScrolled() then asks for a cell the first time
 * its box meets the view. A touch remembers the cell it began on, and its end is compared with
 * that cell to decide on a tap.
 */
#include "ui/TableView.h"

namespace engine {

TableView::TableView(TableViewSource& rowSource, Size viewSize, Direction axis)
    : ScrollView(viewSize, axis), source(rowSource) {}

void TableView::reloadData() {
    // Measured while the old container size still holds, since the ends move with it.
    const Vec2 scrolled = getContentOffset() - firstRowOffset();
    const bool vertical = getDirection() == Direction::Vertical;
    getContainer().removeAllChildren();
    rows.clear();
    touched = nullptr;

    float length = 0;
    for (long index = 0, count = source.numberOfCellsInTableView(*this); index < count; ++index) {
        const Size size = source.tableCellSizeForIndex(*this, index);
        rows.push_back({{vertical ? Vec2{0, -length - size.height} : Vec2{length, 0}, size}});
        length += vertical ? size.height : size.width;
    }
    // Two rows 50 and 30 high were put at y -50 and -80. Adding the length, 80, moves them to 30
    // and 0, so the last row rests on the container's bottom.
    if (vertical) {
        for (Row& row : rows) row.box.origin.y += length;
    }
    getContainer().setContentSize(vertical ? Size{getWidth(), length} : Size{length, getHeight()});
    setContentOffset(firstRowOffset() + scrolled);
}

TableViewCell* TableView::getCell(long index) const {
    return index >= 0 && index < std::ssize(rows) ? rows[index].cell.get() : nullptr;
}

bool TableView::onTouchBegan(const Touch& touch) {
    touched = cellUnder(touch.location);
    return ScrollView::onTouchBegan(touch);
}

void TableView::onTouchEnded(const Touch& touch) {
    // Asked before the base class handles the lift, which ends the tap.
    TableViewCell* tapped = getTouchedCell();
    ScrollView::onTouchEnded(touch);
    if (tapped && tapped == cellUnder(touch.location)) source.tableCellTouched(*this, *tapped);
}

void TableView::onScrolled() {
    // The container's position negated is the view's corner in the container's own coordinates,
    // those of the row boxes.
    const Rect view{-getContentOffset(), getContentSize()};
    for (long index = 0; index < std::ssize(rows); ++index) {
        Row& row = rows[index];
        const bool inView = row.box.intersects(view);
        if (inView && !row.cell) {
            row.cell = source.tableCellAtIndex(*this, index);
            row.cell->index = index;
            row.cell->setContentSize(row.box.size);
            row.cell->setPosition(row.box.origin);
            getContainer().addChild(*row.cell);
        }
        // A cell that leaves the view is hidden but kept, so the source is not asked for it again
        // until a reload.
        if (row.cell) row.cell->setVisible(inView);
    }
    source.scrollViewDidScroll(*this);
}

Vec2 TableView::firstRowOffset() const {
    return getDirection() == Direction::Vertical ? getMinOffset() : getMaxOffset();
}

TableViewCell* TableView::cellUnder(Vec2 windowPoint) const {
    if (!covers(windowPoint)) return nullptr;
    for (const Row& row : rows) {
        if (row.cell && row.cell->covers(windowPoint)) return row.cell.get();
    }
    return nullptr;
}

}  // namespace engine

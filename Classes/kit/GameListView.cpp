/*
 * Shows the cells in a scrolling table that slides in and out, and sorts touches between buttons,
 * scrolling, choosing and dragging. addIconView() has to come first, as the other steps need the
 * table. A button keeps the whole touch that began on it, while a touch on the table scrolls until
 * a pull across the list drags the cell out. The table asks back for the size and the row of an
 * index, and a tapped row ends in tableCellTouched().
 */
#include "kit/GameListView.h"

#include <cmath>

#include "SoundManager.h"
#include "rewards/CollectionManager.h"
#include "services/RewardVideoManager.h"
#include "story/EffectManager.h"

namespace bonbon {
namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kPauseBeforeHiding = 0.1f;
constexpr float kPullToDragOut = 60;

}  // namespace

void GameListView::addIconView(const std::vector<ListIconView*>& cells, LIST_DIRECTION direction) {
    if (tableView) tableView->removeFromParent();
    keepIcons(cells, direction);

    Node& area = child("quyu");
    tableView =
        area.add<TableView>(*this, area.getContentSize(),
                            isHorizontal() ? ScrollView::Direction::Horizontal : ScrollView::Direction::Vertical);
    tableView->reloadData();
    // The table carries the layout's scale itself, and clips its rows; the area must not clip as well.
    const float layoutScale = getUINode() ? getUINode()->getScaleX() : 1;
    // At a layout scale of 0.8 the area gets 1.25, which cancels it, and the table gets 0.8, so
    // the rows still show at 0.8.
    area.setScale(1 / layoutScale);
    tableView->setScale(layoutScale);
}

void GameListView::setListVisible(bool show) {
    if (!tableView || !getUINode()) return;
    isHidden = !show;
    isTuckedAway = false;
    // Without these stops, an earlier slide out could still hide a list that has since been shown
    // again.
    getUINode()->stopAllActions();
    stopAllActions();
    if (isHidden) return run(sequence(delay(kPauseBeforeHiding), moveTo(kSlideSeconds, hiddenPlace()), hide()));

    setVisible(true);
    // Once the flag is set, a slide in starts from where the list stands, so turning back halfway
    // makes no jump.
    if (!std::exchange(isOffset, true)) setPosition(hiddenPlace());
    run(moveTo(kSlideSeconds, {}));
}

Vec2 GameListView::hiddenPlace() const {
    const Size frame = child("bg").getContentSize();
    // A horizontal list leaves downwards and a vertical one to the right, by the scaled size of
    // its background: 200 wide at scale 0.5 moves by 100.
    return isHorizontal() ? Vec2{0, -frame.height * getUINode()->getScaleY()}
                          : Vec2{frame.width * getUINode()->getScaleX(), 0};
}

void GameListView::playEndSlideStart() {
    runThrough(isHorizontal());
}

void GameListView::runThrough(bool towardsMaximum) {
    if (!tableView) return;
    tableView->reloadData();
    const Vec2 least = tableView->getMinOffset();
    const Vec2 most = tableView->getMaxOffset();
    // Jumps to one end and then slides to the other, so the whole list passes by. The reload comes
    // before the limits are read, so that they fit the present cells.
    tableView->setContentOffset(towardsMaximum ? least : most);
    tableView->setContentOffset(towardsMaximum ? most : least, kSlideSeconds);
}

// ---- Rows

ListIconView* GameListView::iconAt(long index) const {
    return index >= 0 && index < std::ssize(getIcons()) ? getIcons()[index].get() : nullptr;
}

Size GameListView::getIconSize(long index) const {
    const ListIconView* cell = iconAt(index);
    if (!cell) return {};
    if (!tableView) return cell->getContentSize();
    // In a horizontal list, a cell 80 wide gets a row 100 wide and as high as the table.
    return isHorizontal() ? Size{slotLength(*cell), tableView->getHeight()}
                          : Size{tableView->getWidth(), slotLength(*cell)};
}

TableViewCell& GameListView::tableCellAtIndex(TableView& table, long index) {
    if (TableViewCell* known = table.getCell(index)) return *known;
    auto& row = make<TableViewCell>();
    row.setContentSize(getIconSize(index));
    // The row takes the cell itself, not a copy; the list's own hold keeps the cell when its row
    // goes.
    if (ListIconView* cell = iconAt(index)) row.addChild(*cell).setPosition(row.getContentSize().centre());
    return row;
}

void GameListView::tableCellTouched(TableView&, TableViewCell& row) {
    ListIconView* cell = iconAt(row.getIndex());
    if (!cell) return;
    const Node* picture = cell->getChildByName(ListIconView::kPicture);
    if (picture && picture->getOpacity() == 0) return;
    // A locked cell goes to the video lock instead, and is neither clicked nor marked.
    if (videoLocks().getIconIsLock(*cell)) return videoLocks().onClickIconLock(*cell);

    collection().openCollect();
    cell->onClick(touchPos);
    cell->onClick();
    sounds().playClickToolDouDou();
    effects().playToFlatToInit(*cell);
    markOnly(cell);
}

// ---- Touch

bool GameListView::onTouchBegan(const Touch& touch) {
    touchIcon = nullptr;
    // Buttons are tried before the table, so a press on one does not also scroll. The 0 leaves the
    // done button at scale 0 after it has shrunk.
    isBtnTouch = tableView && (pressDone(touch, 0) || pressButton(touch));
    if (isBtnTouch) return true;
    if (!tableView || !tableView->onTouchBegan(touch)) return false;

    touchPos = touch.location;
    if (const TableViewCell* row = tableView->getTouchedCell()) touchIcon = iconAt(row->getIndex());
    return true;
}

bool GameListView::pressButton(const Touch& touch) {
    const auto pressed = [&](const char* button) { return getIsClickNode(getWidget(button), touch.location); };
    // Once the list is tucked away, the button's area alone is enough, so that a press there can
    // bring the list back.
    if (pressed("up") || (isTuckedAway && child("up").covers(touch.location))) {
        setListVisible(isHidden);
        // Set after the call, because setListVisible() clears this flag and changes isHidden.
        isTuckedAway = isHidden;
    } else if (pressed("top")) {
        tableView->setContentOffset(tableView->getMinOffset(), kSlideSeconds);
    } else if (pressed("bottom")) {
        tableView->setContentOffset(tableView->getMaxOffset(), kSlideSeconds);
    } else {
        return false;
    }
    return true;
}

void GameListView::onTouchMoved(const Touch& touch) {
    if (isBtnTouch) return;
    if (getDropNode()) return onListDropMoved(touch);
    if (!pullsCellOut(touch)) return tableView->onTouchMoved(touch);
    // The table has to let go first, because the rest of this touch goes to the drag and the table
    // will not hear of its end.
    tableView->onTouchCancelled(touch);
    onListDropBegan(touch);
}

void GameListView::onTouchEnded(const Touch& touch) {
    if (isBtnTouch) return;
    if (getDropNode()) return onListDropEnded(touch);
    touchIcon = nullptr;
    // Stored before the table is told, because tableCellTouched() hands this place to the cell.
    touchPos = touch.location;
    tableView->onTouchEnded(touch);
}

bool GameListView::pullsCellOut(const Touch& touch) const {
    if (!getIsDroped() || !touchIcon || touchIcon->getIconNum() < 0) return false;
    const Node* picture = touchIcon->getChildByName(ListIconView::kPicture);
    if (!picture || picture->getOpacity() == 0 || videoLocks().getIconIsLock(*touchIcon)) return false;
    const Vec2 pull = touch.location - touchPos;
    // A pull along the list scrolls and one across it drags. At scale 0.5 it has to be more than
    // 30 from where the touch began.
    return std::abs(isHorizontal() ? pull.y : pull.x) > kPullToDragOut * getUINode()->getScaleX();
}

void GameListView::onListDropBegan(const Touch& touch) {
    // Setting the drop node is what sends the later moves and the end of this touch to the drag.
    setDropNode(touchIcon.get());
    const bool framed = touchIcon->getChildByName(ListIconView::kBackground) != nullptr;
    onDropBegin(touch, {.picture = framed ? touchIcon->getFileName() : "", .scale = kLiftedScale});
}

}  // namespace bonbon

/*
 * Lays cells end to end, moves them on with each update and carries those that leave one end over
 * to the other. A touch is in one of three states, told by two nodes: a click node is a press
 * still undecided, a drop node is a cell being dragged, and neither means scrolling. followPress()
 * turns a press into a scroll or a drag by the distance the finger has gone, and a press that is
 * still undecided on release chooses its cell. Scrolling stops the automatic movement, which the
 * end of the touch resumes if it is enabled.
 */
#include "kit/AutoMoveListView.h"

#include <algorithm>
#include <cmath>

#include "Motions.h"
#include "SoundManager.h"
#include "services/GameJieSuoManager.h"
#include "services/RewardVideoManager.h"
#include "story/EffectManager.h"
#include "story/ParManager.h"

namespace bonbon {
namespace {

using enum AUTOMOVETOUCH_DIRECTION;

constexpr float kSlideSeconds = 0.5f;
constexpr float kSlideEase = 6;
constexpr float kSlideMargin = 1.1f;
// Even a small cell can be pressed within a circle this wide.
constexpr float kCellReach = 100;
// How far a finger goes before its press is a scroll, or pulls the cell out of the strip.
constexpr float kScrollAfter = 50;
constexpr float kPullFromRow = 50;
constexpr float kPullFromColumn = 30;

// Starts the unlock of a cell that these locks hold, and says whether it did.
template <class Locks>
bool offerUnlock(Locks& locks, ListIconView& cell) {
    if (!locks.getIconIsLock(cell)) return false;
    locks.onClickIconLock(cell);
    return true;
}

}  // namespace

// ---- The strip.

void AutoMoveListView::addIconView(const std::vector<ListIconView*>& cells, AUTOMOVELIST_DIRECTION direction) {
    unscheduleUpdate();
    if (!area()) return;
    keepIcons(cells, direction);
    area()->removeAllChildren();

    // `filled` is the edge reached so far and a cell's place is its middle: slots of 100 and 60
    // put the cells at 50 and 130.
    float filled = 0;
    for (ListIconView* cell : cells) {
        area()->addChild(*cell).setPosition(area()->getContentSize().centre());
        putAt(*cell, filled + slotLength(*cell) / 2);
        filled += slotLength(*cell);
    }
}

void AutoMoveListView::setAutoEnable(bool on) {
    // The flag is kept as well, because onTouchEnded() reads it to decide whether the strip moves
    // on after a scroll.
    isAutoMove = on;
    if (on) return scheduleUpdate();
    unscheduleUpdate();
    isTouchMove = false;
}

void AutoMoveListView::update(float) {
    for (const auto& cell : getIcons()) {
        // The step is one unit per call and ignores the seconds passed, so the speed follows the
        // frame rate.
        cell->moveBy(isHorizontal() ? Vec2{-1, 0} : Vec2{0, 1});
        sort(isHorizontal() ? Left : Up);
    }
}

// Places are middles measured from the start of the strip, so a cell has left when its whole slot
// is past the edge. With four slots of 100, a cell at -51 goes behind its predecessor at 249, to
// 349. The other way, a cell at 351 goes before its successor at 51, to -49. A movement across the
// strip is ignored.
void AutoMoveListView::sort(AUTOMOVETOUCH_DIRECTION moved) {
    if (isHorizontal() != (moved == Left || moved == Right)) return;
    const bool towardStart = moved == Left || moved == Up;
    const auto& cells = getIcons();
    const std::size_t count = cells.size();
    const float length = getCurrentSize();

    for (std::size_t index = 0; index < count; ++index) {
        Node& cell = *cells[index];
        const float half = slotLength(cell) / 2;
        if (towardStart && placeOf(cell) < -half) {
            // Adding `count` before subtracting keeps the unsigned index from wrapping below zero
            // at the first cell, whose predecessor is the last one.
            const Node& previous = *cells[(index + count - 1) % count];
            putAt(cell, placeOf(previous) + slotLength(previous) / 2 + half);
        } else if (!towardStart && placeOf(cell) > length - half) {
            const Node& next = *cells[(index + 1) % count];
            putAt(cell, placeOf(next) - slotLength(next) / 2 - half);
        }
    }
}

float AutoMoveListView::getCurrentSize() const {
    float length = 0;
    for (const auto& cell : getIcons()) length += slotLength(*cell);
    return length;
}

// Y grows upwards but places in a column grow downwards from the top edge, hence the subtraction.
// putAt() is the inverse and has to change along with this.
float AutoMoveListView::placeOf(const Node& cell) const {
    return isHorizontal() ? cell.getX() : area()->getHeight() - cell.getY();
}

void AutoMoveListView::putAt(Node& cell, float place) const {
    if (isHorizontal()) return cell.setX(place);
    cell.setY(area()->getHeight() - place);
}

// ---- Coming and going.

void AutoMoveListView::setListVisible(bool show) {
    sounds().playAddTool();
    isShow = show;
    // A slide still under way is dropped. Otherwise the hide() at the end of a slide out could
    // hide a list that has just been called back.
    stopAllActions();

    const auto slideTo = [](Vec2 place) { return easeOut(kSlideEase, moveTo(kSlideSeconds, place)); };
    if (!show) return run(sequence(slideTo(hiddenPlace(isHorizontal() ? *this : *getUINode())), hide()));
    setVisible(true);
    // Only the first show has to move the list out before it slides in. Later it starts from
    // wherever the last slide left it.
    if (std::exchange(isFirstShow, false)) moveBy(hiddenPlace(*this));
    run(slideTo({}));
}

// Out past the edge that the background is nearer to.
Vec2 AutoMoveListView::hiddenPlace(const Node& scaledBy) const {
    // The side is chosen by comparing the background with the middle of the layout. In a row, a
    // background 200 high above the middle gives 220 at scale 1, and one below it gives -220.
    const Node& background = required(getWidget("bg"), "bg");
    const Vec2 offCentre = background.getPosition() - kLayoutSize.centre();
    const Size size = background.getContentSize() * kSlideMargin;
    if (isHorizontal()) return {0, (offCentre.y > 0 ? size.height : -size.height) * scaledBy.getScaleY()};
    return {(offCentre.x > 0 ? size.width : -size.width) * scaledBy.getScaleX(), 0};
}

void AutoMoveListView::show_btn_ok() {
    constexpr float kSwell = 1.05f;
    Node* button = GameHelper::getChildFromNodeByName(*this, "btn_ok");
    // A button that already shows is left alone, so repeated calls don't pile up pulses.
    if (!button || button->isVisible()) return;
    button->setVisible(true);
    particles().addChuXianParticle(*button);
    effects().playBySmallToBig(*button);
    button->after(0.5f, [button] { button->run(pulse(0.75f, kSwell, 1 / kSwell)); });
}

// ---- Touch.

bool AutoMoveListView::onTouchBegan(const Touch& touch) {
    if (!isShow) return false;
    setClickNode(nullptr);
    if (pressDone(touch, 1)) return false;

    // This stays the starting point for as long as the press is undecided, so followPress()
    // measures the whole way and not the last step.
    lastTouch = touch.location;
    if (getIsClickNode(getWidget("qingchu"), touch.location)) {
        markOnly(nullptr);
        sounds().playEffect("duigou.mp3");
        onQingChuEvent();
        return true;
    }
    // A touch between two cells is still claimed. It has no click node and therefore scrolls from
    // its first move.
    if (!pressFirstHit(touch, {area()})) return false;

    // Where the circles of two cells overlap, the earlier cell in the list wins.
    const auto cell = std::ranges::find_if(getIcons(), [&](const auto& each) {
        return hits(touch, *each) || getIsClickNodeCircle(each.get(), touch.location, kCellReach);
    });
    if (cell != getIcons().end()) {
        sounds().playClickTool();
        setClickNode(cell->get());
    }
    return true;
}

void AutoMoveListView::onTouchMoved(const Touch& touch) {
    if (getClickNode()) {
        followPress(touch);
    } else if (!getDropNode() && isTouchMove) {
        scrollWith(touch);
    }
    // Tested apart from the branches above, since followPress() may just have begun a drag, which
    // then gets this same move.
    if (getDropNode()) onListDropMoved(touch);
}

void AutoMoveListView::onTouchEnded(const Touch& touch) {
    // This must come before choose(), which clears the click node: a plain tap would then pass for
    // a scroll and set a resting strip in motion.
    if (!getClickNode() && !getDropNode() && isAutoMove) scheduleUpdate();
    if (ListIconView* cell = pressedCell()) choose(*cell, touch);
    if (getDropNode()) onListDropEnded(touch);
}

void AutoMoveListView::followPress(const Touch& touch) {
    const float dx = std::abs(touch.location.x - lastTouch.x);
    const float dy = std::abs(touch.location.y - lastTouch.y);
    // The pull across the strip is tested before the scroll. In a column, a finger 50 to the side
    // and 60 up pulls the cell out if dragging is allowed, and scrolls if it isn't.
    if (getIsDroped() && (isHorizontal() ? dy >= kPullFromRow : dx >= kPullFromColumn)) {
        if (ListIconView* cell = pressedCell()) dragOut(*cell, touch);
    } else if (std::max(dx, dy) >= kScrollAfter) {
        beginScroll(touch);
    }
}

void AutoMoveListView::beginScroll(const Touch& touch) {
    unscheduleUpdate();
    // Starting afresh from here keeps the strip from jumping by the distance that the press has
    // already covered.
    lastTouch = touch.location;
    setClickNode(nullptr);
}

void AutoMoveListView::scrollWith(const Touch& touch) {
    const Vec2 moved = touch.location - std::exchange(lastTouch, touch.location);
    for (const auto& cell : getIcons()) cell->moveBy(isHorizontal() ? Vec2{moved.x, 0} : Vec2{0, moved.y});

    // A flick carries several cells over the end, and a pass is only sure to bring back one.
    const auto way = isHorizontal() ? (moved.x > 0 ? Right : Left) : (moved.y > 0 ? Up : Down);
    for (std::size_t pass = 0; pass < getIcons().size(); ++pass) sort(way);
}

void AutoMoveListView::dragOut(ListIconView& cell, const Touch& touch) {
    // The press must end here: the locks are lifted while a video plays, and the next move would take the cell.
    if (offerUnlock(savedLocks(), cell) || offerUnlock(videoLocks(), cell)) return beginScroll(touch);
    // A fixed cell keeps its press, so letting go still chooses it.
    if (cell.getIconNum() != ListIconView::kFixed) onListDropBegan(touch);
}

void AutoMoveListView::choose(ListIconView& cell, const Touch& touch) {
    setClickNode(nullptr);
    // The first lock that holds the cell ends the tap, so only one unlock is offered and a locked
    // cell is neither clicked nor marked.
    if (offerUnlock(videoLocks(), cell) || offerUnlock(savedLocks(), cell)) return;
    sounds().playEffect("click_list.mp3");
    cell.onClick(touch.location);
    cell.onClick();
    markOnly(&cell);
}

void AutoMoveListView::onListDropBegan(const Touch& touch) {
    // The drop node has to be set before showDraggedMark(), which uses it without a test for null.
    setDropNode(getClickNode());
    setClickNode(nullptr);
    showDraggedMark(false);
    onDropBegin(touch, {.scale = kLiftedScale});
}

void AutoMoveListView::onListDropEnded(const Touch& touch) {
    // The mark comes back before the base class ends the drag, while the drop node is still there
    // to be asked.
    showDraggedMark(true);
    ChoiceListView::onListDropEnded(touch);
}

void AutoMoveListView::showDraggedMark(bool shown) const {
    if (Node* mark = getDropNode()->getChildByName(ListIconView::kMark)) mark->setVisible(shown);
}

}  // namespace bonbon

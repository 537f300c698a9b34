/*
 * Moves a strip of tools from page to page by arrow or swipe, and folds it down or up with the
 * "up" button. The base class sees each touch first, and what it leaves is used for the strip. A
 * page change goes through turnPage, which sets the number and the arrows, and then initPage,
 * which moves the strip there and redraws the dots. Both moves of the strip use restHeight, so
 * paging and folding agree on its height.
 */
#include "kit/MoveToolView.h"

#include <algorithm>
#include <cmath>

#include "SoundManager.h"

namespace bonbon {
namespace {

constexpr float kSettleSeconds = 0.2f;
constexpr float kRunSecondsPerPage = 0.4f;
constexpr float kFoldSeconds = 1;
constexpr float kFoldDepth = 300;
constexpr float kButtonTurnSeconds = 0.2f;
// A swipe is longer than this part of the window's width.
constexpr float kSwipeParts = 7;
// From one dot to the next, in dot widths.
constexpr float kDotPitch = 1.5f;

struct Arrow {
    const char* name;
    int turn;
};
constexpr Arrow kArrows[] = {{"left", -1}, {"right", 1}};

// Accepts null, so a scene without the button can be passed straight in.
void runInstead(Node* node, const Action& action) {
    if (!node) return;
    node->stopAllActions();
    node->run(action);
}

}  // namespace

void MoveToolView::onEnter() {
    ToolView::onEnter();
    setDropType(TOOL_DROP_TYPE::AfterPull);
}

void MoveToolView::initPage(bool quick, bool animated) {
    if (!pagingEnabled) return;
    const Vec2 rest{pageOffset(currentPage), restHeight()};
    if (animated) {
        // The slow form starts at the last page and runs to the current one: with three pages it
        // takes 3 * 0.4 = 1.2 seconds. The quick form settles from wherever the strip is.
        if (!quick) strip().setX(pageOffset(maxPage));
        runInstead(&strip(), moveTo(quick ? kSettleSeconds : static_cast<float>(maxPage) * kRunSecondsPerPage, rest));
    } else {
        strip().stopAllActions();
        strip().setPosition(rest);
    }
    drawDots();
    // Stores the page and compares it with the former one in a single step, so settling back on
    // the same page doesn't decode it again.
    if (std::exchange(lastPage, currentPage) != currentPage) decodePage();
}

void MoveToolView::setToolEnable(bool opened, bool force) {
    // Force lets the move run even when the state is unchanged.
    if (opened == open && !force) return;
    open = opened;

    // The strip may still be settling, and must not be left between two pages.
    const float stripX = pagingEnabled ? pageOffset(currentPage) : strip().getX();
    runInstead(&strip(), moveTo(kFoldSeconds, {stripX, restHeight()}));
    if (Node* background = getWidget("bg")) {
        runInstead(background, moveTo(kFoldSeconds, {background->getX(), restHeight()}));
    }
    runInstead(getWidget("up"), rotateTo(kButtonTurnSeconds, open ? 180 : 0));
    showArrows();
}

bool MoveToolView::onTouchBegan(const Touch& touch) {
    if (ToolView::onTouchBegan(touch)) return true;
    for (const Arrow& arrow : kArrows) {
        if (!getIsClickNode(getWidget(arrow.name), touch.location)) continue;
        sounds().playEffect("jiantou.mp3");
        turnPage(arrow.turn);
        initPage(true, true);
        // The arrow has done its work on the press, so the rest of the touch is not claimed.
        return false;
    }
    return pressFirstHit(touch, {getWidget("up"), getWidget("bg")});
}

void MoveToolView::onTouchMoved(const Touch& touch) {
    // Has to be read before the base class runs, since that call may let go of the pressed node.
    const bool heldStrip = pagingEnabled && getClickNode() && !isClickNode("up");
    ToolView::onTouchMoved(touch);
    if (!heldStrip) return;

    // The finger has just pulled a tool out, and lets go of the strip.
    if (!getClickNode()) return initPage(true, true);
    // Measured from the start of the touch, so errors don't add up. At a scale of 0.5, a finger
    // that moves 100 shifts the strip by 200 of its own units.
    strip().setX(pageOffset(currentPage) + (touch.location.x - touch.start.x) / getUINode()->getScaleX());
}

void MoveToolView::onTouchEnded(const Touch& touch) {
    ToolView::onTouchEnded(touch);
    if (!getClickNode()) return;
    if (isClickNode("up")) return setToolEnable(!open, false);

    const float swipe = touch.location.x - touch.start.x;
    const int turn = swipe > 0 ? -1 : 1;
    // In a window 1400 wide a swipe must exceed 200; leftwards leads to the next page.
    if (std::abs(swipe) > windowSize().width / kSwipeParts && currentPage + turn != blockedPage) turnPage(turn);
    // Also runs after a swipe that was too short, and brings the strip back to its page.
    initPage(true, true);
}

float MoveToolView::restHeight() const {
    return open ? 0 : -kFoldDepth;
}

void MoveToolView::turnPage(int by) {
    // Turning past either end stays on the first or last page.
    if (pagingEnabled) currentPage = std::clamp(currentPage + by, 1, maxPage);
    showArrows();
}

void MoveToolView::showArrows() {
    for (const Arrow& arrow : kArrows) {
        const int leadsTo = currentPage + arrow.turn;
        // On page 1 the left arrow would lead to 0 and is hidden; a folded strip shows neither.
        if (Node* button = getWidget(arrow.name)) button->setVisible(open && leadsTo >= 1 && leadsTo <= maxPage);
    }
}

void MoveToolView::drawDots() {
    if (!pageNode) {
        pageNode = getUINode()->add<Node>();
        pageNode->setName("_pageNode");
    }
    pageNode->removeAllChildren();
    for (int page = 1; page <= maxPage; ++page) {
        Sprite& dot = pageNode->add<Sprite>(page == currentPage ? "common/page_c.png" : "common/page_n.png");
        // Three pages give -1, 0 and 1, two give -0.5 and 0.5, so the row stays centred for any
        // count.
        const float fromMiddle = static_cast<float>(2 * page - maxPage - 1) / 2;
        dot.setName("__sp");
        dot.setPosition({kLayoutSize.width / 2 + fromMiddle * kDotPitch * dot.getWidth(), dot.getHeight() / 2});
    }
}

}  // namespace bonbon

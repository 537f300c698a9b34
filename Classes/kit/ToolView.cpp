/*
 * Runs a bar of tools: slides it in and out, sorts touches into taps and drags for the subclass,
 * and animates tools with their shadows. onEnter() records how the tools look at home, and
 * initTool() and the end of a drag put them back from that record. A touch sets the click node;
 * offerDrag() clears it once the subclass takes the drag, and from then on the moves and the end
 * go to the drop methods. Shadows are siblings named "yingzi" that share the tool's tag.
 */
#include "kit/ToolView.h"

#include <algorithm>
#include <cmath>

#include "Motions.h"
#include "ScreenManager.h"
#include "SoundManager.h"
#include "rewards/CollectionManager.h"
#include "services/RewardVideoManager.h"

namespace bonbon {
namespace {

using enum TOOL_COME_ROTAION;

constexpr float kSlideSeconds = 0.5f;
// In layout points.
constexpr float kComesFrom = 1000;
constexpr float kGoesTo = 400;
constexpr float kPull = 60;
// In window points.
constexpr float kTapWobble = 50;

constexpr float kJumpSeconds = 0.5f;
constexpr float kJumpHeight = 50;

constexpr std::string_view kOpenEnding = "kai";
constexpr std::string_view kClosedEnding = "guan";

Vec2 offStage(TOOL_COME_ROTAION way, float distance) {
    if (way == FromRight || way == ToRight)
        return {distance * ScreenManager::getScreenFullScaleX(kLayoutSize.width), 0};
    return {0, -distance * ScreenManager::getScreenFullScaleY(kLayoutSize.height)};
}

bool isTrimming(const Node* node) {
    const std::string& name = node->getName();
    return name == "noclick" || name == "yingzi" || name == "gai";
}

bool isTap(const Touch& touch) {
    const Vec2 moved = touch.location - touch.start;
    // The longer axis decides, cut to whole points: 50.9 is still a tap, 51 is not.
    return std::trunc(std::max(std::abs(moved.x), std::abs(moved.y))) <= kTapWobble;
}

std::vector<Node*> shadowsOf(const Node& tool) {
    if (!tool.getParent()) return {};
    std::vector<Node*> shadows = childrenNamed(*tool.getParent(), "yingzi");
    std::erase_if(shadows, [&](const Node* shadow) { return shadow->getTag() != tool.getTag(); });
    return shadows;
}

void showShadows(const Node& tool, bool shown) {
    for (Node* shadow : shadowsOf(tool)) shadow->setVisible(shown);
}

void lift(Node& tool) {
    tool.run(moveBy(0.2f, {0, 30}));
    showShadows(tool, false);
}

Action jumpOnce() {
    return jumpBy(kJumpSeconds, {}, kJumpHeight);
}

Action rock(float degrees) {
    return repeatForever(rotateTo(0.5f, -degrees), rotateTo(0.5f, degrees));
}

// The name of the box, if the node is its picture with that ending; else empty.
std::string_view boxOf(const Node& picture, std::string_view ending) {
    const std::string_view name = picture.getName();
    if (name.size() <= ending.size() || !name.ends_with(ending)) return {};
    // Takes off the ending and the one character before it: "red_guan" has 8 characters, and less
    // 4 and 1 leaves "red". The size check above keeps this count from going below zero.
    return name.substr(0, name.size() - ending.size() - 1);
}

}  // namespace

// ---- The bar.

void ToolView::onEnter() {
    // A drop type that was set before the bar enters is lost here.
    dropType = TOOL_DROP_TYPE::AtOnce;
    toolPositions.clear();
    for (Node* tool : tools()) {
        toolPositions.push_back(
            {tool, tool->getPosition(), tool->getRotation(), tool->getScaleX(), tool->getScaleY(), tool->getOpacity()});
        videoLocks().addNodeLock(*tool);
    }
}

void ToolView::addComeAction(TOOL_COME_ROTAION way) {
    clearEvent(true);
    setVisible(true);
    // Ends an earlier slide, whose last step would hide the bar or turn touch on too soon.
    stopAllActions();
    if (way != FromRight && way != FromBottom) return;

    const Vec2 from = offStage(way, kComesFrom);
    setPosition(way == FromRight ? Vec2{from.x, getY()} : Vec2{getX(), from.y});
    // The bar's home is the origin, whatever its other coordinate was before.
    run(sequence(easeBackOut(moveTo(kSlideSeconds, {})), [this] { clearEvent(false); }));
}

void ToolView::addExitAction(TOOL_COME_ROTAION way) {
    clearEvent(true);
    stopAllActions();
    if (way != ToRight && way != ToBottom) return;

    setPosition({});
    run(sequence(easeBackIn(moveTo(kSlideSeconds, offStage(way, kGoesTo))), hide()));
}

void ToolView::addTanChuBtn(const Node& group) {
    constexpr float kGap = 0.2f;
    clearEvent(true);
    float start = 0.1f;
    for (Node* tool : group.getChildren()) {
        // Read as the place to fly to, so the group must stand at home when this is called.
        const Vec2 home = tool->getPosition();
        tool->setVisible(false);
        tool->run(
            sequence(delay(start), show(), moveTo(0, home + Vec2{200, 0}), easeBackOut(moveTo(kSlideSeconds, home))));
        start += kGap;
    }
    // The start time is now one gap past the last tool: three tools start at 0.1, 0.3 and 0.5 s,
    // the last lands at 1 s, and touch returns at 1.2 s.
    after(start + kSlideSeconds, [this] { clearEvent(false); });
}

// ---- The tools.

std::vector<Node*> ToolView::tools() const {
    std::vector<Node*> all;
    for (const Node* group : strip().getChildren()) std::ranges::copy(group->getChildren(), std::back_inserter(all));
    return all;
}

// The pointer leads into toolPositions and holds until the next onEnter(). A tool that was added
// since the last one has no home and gives null.
const ToolView::TOOLPOSITION* ToolView::homeOf(const Node& tool) const {
    const auto home = std::ranges::find_if(toolPositions, [&](const auto& each) { return each.tool == &tool; });
    return home == toolPositions.end() ? nullptr : &*home;
}

// A tool without a home gets plain values only. Shadows are among the tools, so this also undoes
// the zero opacity from hintAt(). Everything is made visible first, and onDecodeHeZiState() then
// hides the open pictures of the boxes.
void ToolView::initTool() {
    for (Node* tool : tools()) {
        tool->stopAllActions();
        tool->setVisible(true);
        tool->setOpacity(kOpaque);
        tool->setScale(1);
        if (const TOOLPOSITION* home = homeOf(*tool)) {
            tool->setPosition(home->position);
            tool->setRotation(home->rotation);
            tool->setColour(kWhite);
            tool->setScale(home->scaleX, home->scaleY);
            tool->setOpacity(home->opacity);
        }
    }
    onDecodeHeZiState(nullptr);
}

void ToolView::onDecodeHeZiState(const Node* box) {
    // An empty name matches no box, so null closes them all. Given "red_guan", "red_kai" shows and
    // "red_guan" hides, while "blue_guan" shows and "blue_kai" hides.
    const std::string_view opened = box ? boxOf(*box, kClosedEnding) : "";
    for (Node* tool : tools()) {
        // A lid or a background may share a tool's tag, but has no say over its shadow.
        if (tool->getName().size() <= kOpenEnding.size()) continue;
        if (const auto name = boxOf(*tool, kOpenEnding); !name.empty()) tool->setVisible(name == opened);
        if (const auto name = boxOf(*tool, kClosedEnding); !name.empty()) tool->setVisible(name != opened);
        if (Node* shadow = getYingZi(*tool); shadow && shadow != tool) {
            // An action still pending on the shadow, such as the delayed show() of a jump, would
            // undo the visibility set here.
            shadow->stopAllActions();
            shadow->setVisible(tool->isVisible());
        }
    }
}

void ToolView::onToolClickJump() {
    Node* tool = getClickNode();
    if (!tool) return;
    tool->run(jumpOnce());
    for (Node* shadow : shadowsOf(*tool)) {
        shadow->setVisible(false);
        shadow->run(sequence(delay(kJumpSeconds), show()));
    }
}

void ToolView::onToolClickMove() {
    if (Node* tool = getClickNode()) lift(*tool);
}

void ToolView::onToolClickGray() {
    Node* tool = getClickNode();
    if (!tool) return;
    tool->setColour({100, 100, 100});
    showShadows(*tool, false);
}

void ToolView::onToolClickShake() {
    if (Node* tool = getClickNode()) tool->run(rock(15));
}

void ToolView::onToolClickDropMove() {
    Node* tool = getDropNode();
    if (!tool) return;
    tool->run(rock(20));
    lift(*tool);
}

void ToolView::onToolClickDropMoveEnd() {
    Node* tool = getDropNode();
    if (!tool) return initTool();
    tool->stopAllActions();
    if (const TOOLPOSITION* home = homeOf(*tool)) {
        tool->setRotation(home->rotation);
        tool->setPosition(home->position);
    }
    // A tool that was hidden during the drag keeps its shadow hidden too.
    if (tool->isVisible()) showShadows(*tool, true);
}

void ToolView::onForeverJumpTool(std::string_view toolName, bool resetFirst) {
    hintAt(toolName, resetFirst, repeatForever(jumpOnce()));
}

void ToolView::onJumpOnceTool(std::string_view toolName, bool resetFirst) {
    hintAt(toolName, resetFirst, jumpOnce());
}

// If several tools share the name, the first in strip order is taken. An unknown name does nothing
// beyond the reset.
void ToolView::hintAt(std::string_view toolName, bool resetFirst, const Action& hint) {
    if (resetFirst) initTool();
    const std::vector<Node*> all = tools();
    const auto tool = std::ranges::find(all, toolName, &Node::getName);
    if (tool == all.end()) return;
    (*tool)->stopAllActions();
    (*tool)->run(hint);
    for (Node* shadow : shadowsOf(**tool)) shadow->setOpacity(0);
}

// ---- Touch. A touch is a press while it has a click node, and a drag once the subclass has taken that.

bool ToolView::onTouchBegan(const Touch& touch) {
    if (!pressFirstHit(touch, {getWidget("qingchu")})) {
        if (pressDone(touch)) return true;
        if (!pressTool(touch)) return false;
    }
    if (dropType == TOOL_DROP_TYPE::AtOnce) offerDrag(touch);
    return true;
}

void ToolView::onTouchMoved(const Touch& touch) {
    if (!getClickNode()) return onToolDropMoved(touch);
    if (isClickNode("bg") || dropType != TOOL_DROP_TYPE::AfterPull) return;
    const Vec2 moved = touch.location - touch.start;
    // Measured from the start of the touch: at a small scale of 1, a vertical bar needs 60 points
    // to the left. While the subclass refuses, the click node stays, and later moves offer the
    // drag again.
    if ((isVertical ? -moved.x : moved.y) >= kPull * smallScale()) offerDrag(touch);
}

void ToolView::onTouchEnded(const Touch& touch) {
    Node* pressed = getClickNode();
    if (!pressed) {
        collection().openCollect();
        return onToolDropEnded(touch);
    }
    if (!isTap(touch) || isClickNode("bg")) return;

    sounds().playClickTool();
    // The tap on a locked tool goes to the lock and does not reach onToolClick().
    if (videoLocks().getNodeIsLock(*pressed)) return videoLocks().onClickNodeLock(*pressed);
    collection().openCollect();
    onToolClick(touch);
}

bool ToolView::pressDone(const Touch& touch) {
    Node* button = getWidget("btn_ok");
    // Only a fully opaque button can be pressed, so it does not report again while it fades out.
    if (!getIsClickNode(button, touch.location) || button->getOpacity() != kOpaque) return false;

    sounds().playEffect("duigou.mp3");
    button->setOpacity(kBusy);
    tellParent("tool_ok");
    button->stopAllActions();
    button->run(fadeOut(kSlideSeconds));
    addExitAction(ToBottom);
    return true;
}

bool ToolView::pressTool(const Touch& touch) {
    return std::ranges::any_of(strip().getChildren(), [&](const Node* group) {
        // Children are tried from last to first, so of two tools that overlap in a group the later
        // one wins.
        std::vector<Node*> topFirst = group->getChildren();
        std::erase_if(topFirst, isTrimming);
        std::ranges::reverse(topFirst);
        return pressFirstHit(touch, topFirst);
    });
}

// Needs a click node. A locked tool stays the click node, so that lifting the finger can still
// reach the lock.
void ToolView::offerDrag(const Touch& touch) {
    if (!videoLocks().getNodeIsLock(*getClickNode()) && onToolDropBegan(touch)) setClickNode(nullptr);
}

}  // namespace bonbon

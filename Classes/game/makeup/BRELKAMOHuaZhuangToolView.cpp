/*
 * Turns taps and drags on the tool bar into open lists and painted make-up. The name of the
 * touched node leads to a row of kMakeUpTools, and a node without a row opens nothing. A drag runs
 * from onToolDropBegan() through onToolDropMoved(), where a brush paints, to onToolDropEnded(),
 * which checks whether the level is done. The set toolUsed gathers the lists that count as used,
 * while the owning level supplies the layers of the face and the list view.
 */
#include "game/makeup/BRELKAMOHuaZhuangToolView.h"

#include <utility>

#include "SoundManager.h"
#include "game/makeup/BRELKAMOHuaZhuangView.h"
#include "kit/DrawManager.h"
#include "story/ParManager.h"

namespace bonbon {
namespace {

constexpr int kPages = 2;
constexpr float kLiftedScale = 1.2f;
constexpr float kSwishSeconds = 0.3f;

const MakeUpTool* toolOf(const Node* node) {
    return node ? findMakeUpTool(node->getName()) : nullptr;
}

}  // namespace

void BRELKAMOHuaZhuangToolView::onRun() {
    loadUI("c_csb/c_lv5_ui.csb", ALIGNTYPE::BottomCentre, SCALETYPE::Width);
    setMaxPage(kPages);
    initPage(false, true);
    child("left").setVisible(false);
}

// The painter keeps its canvases for the whole run, and the next visit starts bare.
void BRELKAMOHuaZhuangToolView::onExit() {
    for (const MakeUpTool& tool : kMakeUpTools) {
        if (tool.brush) painter().clearDrawImage(tool.brush->canvas);
    }
    MoveToolView::onExit();
}

void BRELKAMOHuaZhuangToolView::onToolClick(const Touch&) {
    initTool();
    onToolClickJump();
    if (const MakeUpTool* tool = toolOf(getClickNode())) openList(*tool);
}

bool BRELKAMOHuaZhuangToolView::onToolDropBegan(const Touch& touch) {
    const MakeUpTool* tool = toolOf(getClickNode());
    if (!tool) return false;

    setDropNode(getClickNode());
    if (const auto& brush = tool->brush) {
        openList(*tool);
        onDropBegin(touch, {.picture = brush->picture, .scale = brush->scale});
        // The sparkle hangs on the dragged picture at the brush's tip, so onDropBegin() has to
        // come first.
        particles().addNodeParticle(brush->sparkle, *getDropingView(), brush->tip);
        painter().onDrawBegan(touch.location);
    } else {
        onDropBegin(touch, {.scale = kLiftedScale});
        openList(*tool);
    }
    return true;
}

void BRELKAMOHuaZhuangToolView::onToolDropMoved(const Touch& touch) {
    if (!isDragging()) return;
    // A tool without a brush is still dragged along, but it leaves nothing on the face.
    if (const MakeUpTool* tool = toolOf(getDropNode()); tool && tool->brush) paint(*tool, touch);
    onDropMove(touch);
}

void BRELKAMOHuaZhuangToolView::onToolDropEnded(const Touch&) {
    if (!getDropNode()) return;
    onDecodeEnd();
    painter().onDrawEnd();
    onDropEnd();
}

void BRELKAMOHuaZhuangToolView::openList(const MakeUpTool& tool) {
    BRELKAMOHuaZhuangView& level = BRELKAMOHuaZhuangView::ownerOf(*this);
    level.addList(tool.list);
    if (tool.list == BRELKAMOHuaZhuang_LIST::Shoes) level.uncoverShoes();
}

void BRELKAMOHuaZhuangToolView::paint(const MakeUpTool& tool, const Touch& touch) {
    const MakeUpBrush& brush = *tool.brush;
    const Vec2 tip = getDropPoint(touch, brush.tip);
    // The layers share their names with tools, and are found first because the girl comes before this bar.
    Sprite& layer = BRELKAMOHuaZhuangView::ownerOf(*this).child<Sprite>(brush.sprite);
    const int colour = (gameState().*brush.colour)();
    // Colour 0 paints the layer's bare picture back, so it wipes the make-up off. Any other number
    // paints that picture of the family: blush with colour 3 takes partPicture("c_sh", 3).
    const std::string look = colour == 0 ? brush.canvas : SaveFaceView::partPicture(tool.family, colour);

    painter().drawImage(&layer, tip, brush.canvas, look, DRAWTYPE::Copy, brush.radius, true);
    // Drawing is tried wherever the tip is, but the tool counts as used only once the tip is over
    // its layer.
    if (!getIsClickNode(&layer, tip)) return;
    markUsed(tool);
    sounds().playTimeEffect("shua.mp3", kSwishSeconds);
}

void BRELKAMOHuaZhuangToolView::onDecodeEnd() {
    // A set counts a list once, however often its tool is used, so the size reaches nine only when
    // all have been. The exchange is evaluated only then, which keeps okShown false until the
    // button is really shown.
    if (toolUsed.size() < kMakeUpTools.size() || std::exchange(okShown, true)) return;
    BRELKAMOHuaZhuangView::ownerOf(*this).getListView().show_btn_ok();
}

void BRELKAMOHuaZhuangToolView::pageTo(int page) {
    strip().run(moveTo(1, {pageOffset(page), 0}));
}

}  // namespace bonbon

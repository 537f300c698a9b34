/*
 * Gives the cooking steps their shared touch handling, order box and exit. A touch that begins
 * reaches onPress() only while touchEnabled is set, and once a press has started a drag through
 * dragFirstHit(), later moves go to onDragOver() before the base class handles them. orderBox()
 * finds by name the box that addOrderBox() hung in the kitchen, so the box must be added first.
 */
#include "game/cooking/SubStepView.h"

#include "game/cooking/BRELKAMOZhiZuoView.h"
#include "story/EffectManager.h"

namespace bonbon {
namespace {

constexpr const char* kOrderBox = "tishikuang_node";

}  // namespace

bool SubStepView::onTouchBegan(const Touch& touch) {
    setClickNode(nullptr);
    if (touchEnabled) onPress(touch);
    return true;
}

void SubStepView::onTouchMoved(const Touch& touch) {
    if (isDragging()) onDragOver(*getDropNode(), getDropPoint(touch));
    DropView::onTouchMoved(touch);
}

bool SubStepView::dragFirstHit(const Touch& touch, const std::vector<Node*>& items) {
    Node* item = firstHit(touch, items);
    if (!item) return false;
    setDropNode(item);
    onDropBegin(touch, {.scale = kLiftedScale});
    return true;
}

int SubStepView::firstOrdered() const {
    return kitchen().getOrder().of(step).front();
}

BRELKAMOZhiZuoTiShiKuangView& SubStepView::addOrderBox() {
    auto& box = kitchen().add<BRELKAMOZhiZuoTiShiKuangView>();
    box.setName(kOrderBox);
    box.child("root").setWindowPosition(child("tishikuang_pos").getWindowPosition());
    box.initMessage(step);
    return box;
}

BRELKAMOZhiZuoTiShiKuangView& SubStepView::orderBox() const {
    return kitchen().child<BRELKAMOZhiZuoTiShiKuangView>(kOrderBox);
}

void SubStepView::closeOrderBox() {
    orderBox().do_hide();
    orderBox().do_out();
}

void SubStepView::finish() {
    touchEnabled = false;
    effects().addZhuanChang();
    after(kBlackoutSeconds, [this] {
        // The word goes out while this step still has its parent; removal comes last.
        tellParent(BRELKAMOZhiZuoView::stepEndWord(step));
        removeFromParent();
    });
}

}  // namespace bonbon

/*
 * Hangs a selection frame on one item at a time, scaled to the item's longer side.
 */
#include "kit/SelectOperateManager.h"

#include <algorithm>

namespace bonbon {

void SelectOperateManager::addSelectOperate(Node& item, Vec2 leftBottom, Vec2 rightTop) {
    auto& moving = make<SelectOperateView>();
    moving.setLeftBottom(leftBottom);
    moving.setRightTop(rightTop);
    select(item, moving);
}

void SelectOperateManager::removeSelectOperate() {
    if (frame) frame->removeFromParent();
    clearSelectOperate();
}

void SelectOperateManager::select(Node& item, SelectFrameView& newFrame) {
    constexpr float kMargin = 10;
    // The old frame must go first: its onExit() clears the handle and would otherwise wipe out the
    // new one.
    removeSelectOperate();
    frame = item.addChild(newFrame);
    frame->setPosition(item.getContentSize().centre());
    // A frame without width cannot be divided by. A 190 by 100 item gives a frame 100 wide the
    // scale 2.
    if (frame->getWidth() > 0) {
        frame->setScale((std::max(item.getWidth(), item.getHeight()) + kMargin) / frame->getWidth());
    }
}

}  // namespace bonbon

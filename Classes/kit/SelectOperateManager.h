#pragma once

#include "core/Singleton.h"
#include "kit/SelectOperateView.h"

namespace bonbon {

// Puts the selection frame round an item, and sees that there is never more than one.
class SelectOperateManager : public Singleton<SelectOperateManager> {
public:
    // The item may be moved between these corners of its parent.
    void addSelectOperate(Node& item, Vec2 leftBottom, Vec2 rightTop);
    void addSelectOperateNoMove(Node& item) { select(item, make<SelectOperateNoMoveView>()); }
    void removeSelectOperate();
    // Forgets the frame and leaves it where it is.
    void clearSelectOperate() { frame = nullptr; }

private:
    void select(Node& item, SelectFrameView& newFrame);

    Handle<SelectFrameView> frame;
};

}  // namespace bonbon

#pragma once

#include <string>

#include "BaseView.h"

namespace bonbon {

// How a dragged item looks under the finger.
struct DragLook {
    std::string picture = {};  // in place of a copy of the item
    bool keepVisible = false;  // the item and its shadow stay in sight
    float rotation = 0;
    float scale = 1;
    bool withStreak = false;
};

// The base of views in which an item is dragged. A copy follows the finger above everything else while the item hides,
// and flies back unless the view accepts the drop. By default a move and a release go straight to the drag.
class DropView : public BaseView {
public:
    using BaseView::BaseView;

    // The item.
    Node* getDropNode() const { return dropNode.get(); }
    void setDropNode(Node* node) { dropNode = node; }
    // Its copy, during a drag and the flight back.
    Sprite* getDropingView() const { return dropingView.get(); }
    void setDropingView(Sprite* copy) { dropingView = copy; }
    bool isDragging() const { return dropNode && dropingView && dropingView->isVisible(); }

    // Starts to drag the drop node.
    void onDropBegin(const Touch& touch, const DragLook& look = {});
    void onDropMove(const Touch& touch);
    // Turns the drop down: the copy flies back and the item shows again.
    void onDropEnd();
    // Takes the drop: the copy goes at once, and the item stays as it is.
    void acceptDrop();
    // The point that counts against a target: the copy's middle, not the finger that holds it by a corner.
    // Another point of the copy can be asked for, in fractions of its size.
    Vec2 getDropPoint(const Touch& touch, Vec2 fraction = kMiddle) const;

    static Node& addReaderDropView(const Node& source);

    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    // Ends a drag that is still under way; an override must call it.
    void onExit() override;

private:
    void removeStreak();

    Handle<Node> streak;
    Handle<Node> dropNode;
    Handle<Sprite> dropingView;
};

}  // namespace bonbon

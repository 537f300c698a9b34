/*
 * Carries an item under the finger by means of a copy. onDropBegin() lifts a copy of dropNode into
 * the effect layer and, as a rule, hides the item; onDropMove() keeps the copy and its streak at
 * the finger. A drag ends in one of two ways: acceptDrop() removes the copy at once, while
 * onDropEnd() flies it home and shows the item again. Both also bring the buttons back and clear
 * dropNode and dropingView, though the flight clears them only when it is over.
 */
#include "DropView.h"

#include "ButtonLayer.h"
#include "Layers.h"
#include "SoundManager.h"
#include "graphics/MotionStreak.h"
#include "graphics/RenderTexture.h"

namespace bonbon {
namespace {

// Near the lower right corner, so that the finger does not hide the item.
constexpr Vec2 kGrip{0.8f, 0.2f};
constexpr float kLiftSeconds = 0.5f;
constexpr float kLiftTurn = 30;
constexpr float kReturnSeconds = 0.3f;

void setShown(Node& item, bool shown) {
    item.setVisible(shown);
    if (Node* shadow = BaseView::getYingZi(item)) shadow->setVisible(shown);
}

Node& addCopy(Node& parent, const Node& source, int z) {
    Node& copy = parent.addChild(DropView::addReaderDropView(source), z);
    copy.setName(source.getName());
    return copy;
}

// The item with two levels of what is on it.
Sprite& copyItem(const Node& item) {
    const auto* sprite = dynamic_cast<const Sprite*>(&item);
    // An item that is no sprite gets an empty sprite of its size, which carries the copies of its
    // children.
    Sprite& copy = sprite ? make<Sprite>(sprite->getTexture()) : make<Sprite>();
    copy.setContentSize(item.getContentSize());
    copy.setScale(item.getScaleX(), item.getScaleY());

    for (const Node* child : item.getChildren()) {
        Node& childCopy = addCopy(copy, *child, child->getZ());
        childCopy.setVisible(child->isVisible());
        childCopy.setOpacity(child->getOpacity());
        // The picture of a render texture is copied as a whole, so its children are not walked.
        if (dynamic_cast<const RenderTexture*>(child)) continue;
        for (const Node* grandchild : child->getChildren()) addCopy(childCopy, *grandchild, 0);
    }
    return copy;
}

}  // namespace

// The copy has no parent yet, and the caller must add it. A source without a picture becomes an
// empty node that keeps anchor and size, so that children placed inside it still sit right.
Node& DropView::addReaderDropView(const Node& source) {
    Node* copy = GameHelper::copyPicture(source);
    if (copy) {
        copy->setVisible(source.isVisible());
        copy->setOpacity(source.getOpacity());
        copy->setScale(source.getScaleX(), source.getScaleY());
    } else {
        copy = &make<Node>();
        copy->setAnchor(source.getAnchor());
        copy->setContentSize(source.getContentSize());
    }
    copy->setPosition(source.getPosition());
    return *copy;
}

void DropView::onDropBegin(const Touch& touch, const DragLook& look) {
    if (!dropNode) return;
    buttonLayer().onDropStartAction();
    sounds().playEffect("drop_music.mp3");

    Sprite& copy = look.picture.empty() ? copyItem(*dropNode) : make<Sprite>(look.picture);
    dropingView = effectLayer().addChild(copy, EffectLayer::kDragCopyZ);
    copy.setName(EffectLayer::kDragCopy);
    // With the anchor at the grip, setting the position puts that point of the copy under the
    // finger.
    copy.setAnchor(kGrip);
    copy.setWindowPosition(touch.location);

    // Read before stretchTo() changes the scale. The copy starts at the item's size and grows to
    // this one.
    const Vec2 lifted = Vec2{copy.getScaleX(), copy.getScaleY()} * smallScale() * look.scale;
    stretchTo(copy, dropNode->getContentSize());
    copy.setRotation(look.rotation + kLiftTurn);
    copy.run(spawn(easeBackOut(scaleTo(kLiftSeconds, lifted.x, lifted.y)), rotateTo(kLiftSeconds, look.rotation)));

    if (look.keepVisible) {
        // For an item that stays in place while its copy is dragged.
        dropNode->setVisible(true);
    } else {
        setShown(*dropNode, false);
    }

    // Clears a streak left from an earlier drag, as the field holds only one.
    removeStreak();
    if (look.withStreak) {
        streak = effectLayer().add<MotionStreak>(1.0f, 1.0f, 10 * smallScale(), "streak.png");
        streak->setPosition(copy.getPosition());
    }
}

void DropView::onDropMove(const Touch& touch) {
    if (dropingView) dropingView->setWindowPosition(touch.location);
    if (streak) streak->setWindowPosition(touch.location);
}

void DropView::onDropEnd() {
    buttonLayer().onDropEndAction();
    removeStreak();
    // Without an item there is nowhere to fly back to, so only the copy is cleaned up.
    if (!dropNode) return acceptDrop();

    // Runs up to 0.3 seconds later, when the view or the item may be gone. Both are therefore held
    // by handles and checked first.
    const auto restore = [view = Handle(*this), item = dropNode] {
        if (item) setShown(*item, true);
        if (!view) return;
        view->dropingView = nullptr;
        view->dropNode = nullptr;
    };
    // A scene change takes the copy away from under the finger.
    if (!dropingView || !dropingView->isInScene()) return restore();

    // The item's place is turned into the space of the copy's parent, since the two hang in
    // different trees.
    const Vec2 home = dropingView->toParent(dropNode->getWindowPosition());
    dropingView->run(sequence(spawn(moveTo(kReturnSeconds, home), fadeOut(kReturnSeconds)), restore, removeSelf()));
}

// Does not show the item again: one that onDropBegin() hid stays hidden unless the caller changes
// that.
void DropView::acceptDrop() {
    if (dropingView) dropingView->removeFromParent();
    removeStreak();
    dropingView = nullptr;
    dropNode = nullptr;
    buttonLayer().onDropEndAction();
}

Vec2 DropView::getDropPoint(const Touch& touch, Vec2 fraction) const {
    if (!dropingView) return touch.location;
    // Measured from the grip: for the middle {0.5, 0.5} of a 100 x 100 copy at scale 1 the offset
    // is (-30, 30). The copy's rotation is not counted.
    const Vec2 offset = dropingView->getContentSize().at(fraction - kGrip);
    return touch.location + Vec2{offset.x * dropingView->getScaleX(), offset.y * dropingView->getScaleY()};
}

void DropView::onTouchMoved(const Touch& touch) {
    if (isDragging()) onDropMove(touch);
}

void DropView::onTouchEnded(const Touch&) {
    // After acceptDrop() dropNode is null, so a drop that was already taken does not fly back.
    if (dropNode) onDropEnd();
}

void DropView::onExit() {
    // A copy that was left behind would take every touch for good.
    if (dropingView) acceptDrop();
}

void DropView::removeStreak() {
    if (streak) streak->removeFromParent();
    streak = nullptr;
}

}  // namespace bonbon

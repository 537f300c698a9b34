#pragma once

#include <optional>

#include "core/Time.h"
#include "input/Touch.h"
#include "ui/Panel.h"

namespace engine {

// A window onto a longer container, which the finger drags and flings along one axis. It does not listen by itself:
// its owner hands it the touches.
class ScrollView : public Panel {
public:
    enum class Direction { Vertical, Horizontal };

    explicit ScrollView(Size viewSize, Direction direction = Direction::Vertical);

    Direction getDirection() const { return direction; }
    // What scrolls is added to this. At first it is as large as the view.
    Node& getContainer() const { return *container; }
    void setContainerSize(Size size);
    // Whether it may be pulled past its ends, to spring back.
    void setBouncing(bool value) { bouncing = value; }

    // The offset is the container's position: the minimum shows its top or right end, the maximum its bottom or left.
    // A container shorter than the view stays at the top or the left.
    Vec2 getContentOffset() const { return container->getPosition(); }
    Vec2 getMinOffset() const;
    Vec2 getMaxOffset() const;
    // Kept between the two; at once unless it is given time.
    void setContentOffset(Vec2 offset, float seconds = 0);

    // Refuses a touch outside its box, and any while it is hidden. The rest of a refused touch is ignored.
    virtual bool onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    virtual void onTouchEnded(const Touch& touch);
    void onTouchCancelled(const Touch& touch);

protected:
    void init() override;
    void update(float seconds) override;
    virtual void onScrolled() {}

    // Whether the finger is down and has not dragged.
    bool isTapping() const { return grip && !grip->dragging; }

private:
    struct Grip {
        Vec2 start;
        Vec2 startOffset;
        Vec2 latest;
        Ticks movedAt = 0;
        bool dragging = false;
    };

    Vec2 alongAxis(Vec2 offset) const;
    Vec2 withinEnds(Vec2 offset) const;
    void place(Vec2 offset);
    void stopMoving();
    void springBack();

    Direction direction;
    bool bouncing = true;
    Held<Node> container;
    std::optional<Grip> grip;
    Vec2 velocity;  // points a step
};

}  // namespace engine

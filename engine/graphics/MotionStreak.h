#pragma once

#include <deque>
#include <memory>
#include <string>

#include "scene/Node.h"

namespace engine {

class Texture;

// A ribbon that trails behind the node's position and fades away.
class MotionStreak : public Node {
public:
    MotionStreak(float fadeSeconds, float shortestSegment, float width, const std::string& picture);

protected:
    void init() override { scheduleUpdate(); }
    void update(float seconds) override;
    void draw(DrawList& list, const DrawState& state) override;

private:
    struct Mark {
        Vec2 place;  // in the parent's space
        float secondsLeft;
    };

    // From the ribbon's middle to its edge.
    Vec2 sidewaysAt(std::size_t mark) const;

    float fadeSeconds;
    float shortestSegment;
    float width;
    std::shared_ptr<Texture> texture;
    std::deque<Mark> marks;  // oldest first
};

}  // namespace engine

// The actions that change one thing about a node.
#include <algorithm>
#include <cmath>
#include <optional>

#include "actions/Actions.h"
#include "actions/Motion.h"
#include "core/Time.h"
#include "scene/Sprite.h"

namespace engine {
namespace {

// When its turn comes, `begin` looks at the node and returns what to do to it at each progress.
template <class Begin>
Action gradually(float seconds, Begin begin) {
    using Apply = std::invoke_result_t<Begin&, Node&>;
    const auto duration = static_cast<double>(toTicks(seconds));
    return makeAction(duration, [duration, begin = std::move(begin), apply = std::optional<Apply>()](
                                    const Playback& playback, double time, bool last) mutable {
        // The node is looked at on the first step, not when the action is made. The last step gets
        // a plain 1, so rounding cannot miss the target and an action of no length does not divide
        // by its duration of 0.
        if (!apply) apply.emplace(begin(*playback.node));
        (*apply)(*playback.node, last ? 1.0f : static_cast<float>(time / duration));
        // Forgets the start, so that the action looks at the node afresh if it is played again, as
        // under a repeat.
        if (last) apply.reset();
    });
}

// Returns the target itself at the end, since from + (to - from) can differ from it in the last
// digits.
Vec2 between(Vec2 from, Vec2 to, float progress) {
    return progress == 1 ? to : from + (to - from) * progress;
}

// Follows path(start, progress), shifted by however far anything else has moved the node since the start.
template <class Path>
Action travel(float seconds, Path path) {
    return gradually(seconds, [path = std::move(path)](Node& traveller) {
        const Vec2 start = traveller.getPosition();
        return [path, start, left = start, shift = Vec2{}](Node& node, float progress) mutable {
            // Whatever lies between the node's place and where this action last put it is somebody
            // else's doing, and is kept. Halfway through a move by (100, 0) from the origin the
            // node is put at (50, 0); if another action then takes it to (50, 10), the shift
            // becomes (0, 10) and the move ends at (100, 10).
            shift += node.getPosition() - left;
            left = path(start, progress) + shift;
            node.setPosition(left);
        };
    });
}

// Each jump is a parabola that starts and ends at 0 and peaks at the full height. With 2 jumps of
// 30, a progress of 0.25 is phase 0.5 and gives 30; at 0.5 the phase is back to 0, and so is the
// height.
Vec2 hop(float height, int jumps, float progress) {
    const float phase = std::fmod(progress * static_cast<float>(jumps), 1.0f);
    return {0, height * 4 * phase * (1 - phase)};
}

Vec2 pointOnSpline(const std::vector<Vec2>& points, float tension, float progress) {
    if (progress == 1) return points.back();

    const int segments = static_cast<int>(points.size()) - 1;
    const float along = progress * static_cast<float>(segments);
    // Five points make 4 segments, so a progress of 0.6 lies 2.4 along: segment 2, with t at 0.4.
    // The clamp keeps a progress bent outside 0 to 1 on the end segments, and the inner max allows
    // for a single point, which has no segment.
    const int segment = std::clamp(static_cast<int>(along), 0, std::max(segments - 1, 0));
    // Beyond either end the end point stands in for the missing neighbour.
    const auto point = [&](int offset) { return points[std::clamp(segment + offset, 0, segments)]; };
    // A tension of 1 leaves no tangents, so the path runs straight from point to point; 0 gives
    // half the way between the two neighbours.
    const auto tangent = [&](int offset) { return (point(offset + 1) - point(offset - 1)) * ((1 - tension) / 2); };

    const float t = along - static_cast<float>(segment);
    const float rest = 1 - t;
    // A cubic Hermite curve. The weights of both tangents are 0 at t = 0 and t = 1, so the path
    // goes through every point whatever the tension.
    return between(point(0), point(1), t * t * (3 - 2 * t)) + tangent(0) * (t * rest * rest) -
           tangent(1) * (t * t * rest);
}

// The target is worked out from the scale that the node has when the action begins. Scaling (1,
// 0.5) by 2 therefore ends at (2, 1).
template <class Target>
Action rescale(float seconds, Target target) {
    return gradually(seconds, [target](Node& scaled) {
        const Vec2 from{scaled.getScaleX(), scaled.getScaleY()};
        return [from, to = target(from)](Node& node, float progress) {
            const Vec2 scale = between(from, to, progress);
            node.setScale(scale.x, scale.y);
        };
    });
}

// In (-180, 180].
float shorterTurn(float from, float to) {
    // The remainder brings the turn to within half a circle: from 350 to 10 is -340, which becomes
    // 20. Half a circle can come out with either sign, and the next line settles on clockwise.
    const float turn = std::remainder(to - from, 360.0f);
    return turn == -180 ? 180 : turn;
}

}  // namespace

Action moveBy(float seconds, Vec2 offset) {
    return travel(seconds, [offset](Vec2 start, float progress) { return start + offset * progress; });
}

Action moveTo(float seconds, Vec2 position) {
    return travel(seconds, [position](Vec2 start, float progress) { return between(start, position, progress); });
}

Action jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return travel(seconds,
                  [=](Vec2 start, float progress) { return start + offset * progress + hop(height, jumps, progress); });
}

Action jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return travel(seconds, [=](Vec2 start, float progress) {
        return between(start, position, progress) + hop(height, jumps, progress);
    });
}

Action splineThrough(float seconds, std::vector<Vec2> points, float tension) {
    // The spline needs at least one point, so an empty list only takes up its time.
    if (points.empty()) return delay(seconds);
    // The start is ignored because the points are places, not offsets: the first step puts the
    // node on the path, wherever it stood.
    return travel(seconds, [points = std::move(points), tension](Vec2, float progress) {
        return pointOnSpline(points, tension, progress);
    });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float x, float y) {
    return rescale(seconds, [x, y](Vec2) { return Vec2{x, y}; });
}

Action scaleBy(float seconds, float factor) {
    return rescale(seconds, [factor](Vec2 from) { return from * factor; });
}

// The angle is not brought back into one circle, so 720 makes two full turns. Each step sets the
// angle from the one at the start; unlike moves, two turns at once do not add up, and the later
// setter wins.
Action rotateBy(float seconds, float degrees) {
    return gradually(seconds, [degrees](Node& turned) {
        return [degrees, from = turned.getRotation()](Node& node, float progress) {
            node.setRotation(from + degrees * progress);
        };
    });
}

Action rotateTo(float seconds, float degrees) {
    return gradually(seconds, [degrees](Node& turned) {
        const float from = turned.getRotation();
        return [degrees, from, turn = shorterTurn(from, degrees)](Node& node, float progress) {
            // From 350 to 10 the angle climbs towards 370 and is then set to 10, the same
            // direction, so the number does not grow with each turn.
            node.setRotation(progress == 1 ? degrees : from + turn * progress);
        };
    });
}

// The clamp matters when an ease bends the progress outside 0 to 1, where the sum could fall
// outside what an Opacity holds.
Action fadeTo(float seconds, Opacity opacity) {
    return gradually(seconds, [to = static_cast<float>(opacity)](Node& faded) {
        return [to, from = static_cast<float>(faded.getOpacity())](Node& node, float progress) {
            // Rounded down, so that a fade-in is not opaque before it ends.
            node.setOpacity(static_cast<Opacity>(std::clamp<float>(from + (to - from) * progress, 0, kOpaque)));
        };
    });
}

// Starts from the opacity that the node has, not from 0, so a node that is already opaque shows no
// change.
Action fadeIn(float seconds) {
    return fadeTo(seconds, kOpaque);
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

// Each picture is a change that takes no time, followed by a delay, so the last one is held as
// long as the others: 4 pictures at 0.5 seconds take 2 seconds. A node that is not a sprite just
// waits.
Action animate(float secondsEach, std::vector<std::string> pictures) {
    std::vector<Action> frames;
    for (std::string& picture : pictures) {
        frames.push_back(tween(0, [picture = std::move(picture)](Node& node, float) {
            if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->setPicture(picture);
        }));
        frames.push_back(delay(secondsEach));
    }
    return sequence(std::move(frames));
}

Action tween(float seconds, std::function<void(Node&, float progress)> apply) {
    // Each run gets its own copy of the callable, so anything it remembers starts afresh when the
    // action is played again.
    return gradually(seconds, [apply = std::move(apply)](Node&) { return apply; });
}

Action delay(float seconds) {
    return makeAction(static_cast<double>(toTicks(seconds)), [](const Playback&, double, bool) {});
}

Action show() {
    return tween(0, [](Node& node, float) { node.setVisible(true); });
}

Action hide() {
    return tween(0, [](Node& node, float) { node.setVisible(false); });
}

Action removeSelf() {
    return tween(0, [](Node& node, float) { node.removeFromParent(); });
}

}  // namespace engine

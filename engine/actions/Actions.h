#pragma once

#include <functional>
#include <string>
#include <vector>

#include "actions/Action.h"
#include "core/Colour.h"
#include "core/Geometry.h"

// An action reads the node's state when its turn comes, not when it is made, and a "to" ends exactly on its target.
namespace engine {

class Node;

// Moves and jumps add up with each other, and with whatever else moves the node meanwhile.
Action moveBy(float seconds, Vec2 offset);
Action moveTo(float seconds, Vec2 position);
Action jumpBy(float seconds, Vec2 offset, float height, int jumps = 1);
Action jumpTo(float seconds, Vec2 position, float height, int jumps = 1);
// Along a cardinal spline from the first point to the last.
Action splineThrough(float seconds, std::vector<Vec2> points, float tension);

Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float x, float y);
Action scaleBy(float seconds, float factor);

// Degrees, clockwise. rotateTo takes the shorter way, clockwise on a tie.
Action rotateBy(float seconds, float degrees);
Action rotateTo(float seconds, float degrees);

Action fadeTo(float seconds, Opacity opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);

// Shows each picture in turn on a sprite.
Action animate(float secondsEach, std::vector<std::string> pictures);
// Calls `apply` every step with the progress from 0 to 1; the last call has exactly 1.
Action tween(float seconds, std::function<void(Node&, float progress)> apply);

Action delay(float seconds);
Action show();
Action hide();
Action removeSelf();

// One after the other; time left over from one goes to the next.
Action sequence(std::vector<Action> actions);
// All together, lasting as long as the longest.
Action spawn(std::vector<Action> actions);
Action repeat(int times, Action action);
Action repeatForever(Action action);

template <class... Rest>
Action sequence(Action first, Action second, Rest... rest) {
    return sequence(std::vector<Action>{std::move(first), std::move(second), Action(std::move(rest))...});
}

template <class... Rest>
Action spawn(Action first, Action second, Rest... rest) {
    return spawn(std::vector<Action>{std::move(first), std::move(second), Action(std::move(rest))...});
}

// The steps in turn, again and again.
template <class... Rest>
Action repeatForever(Action first, Action second, Rest... rest) {
    return repeatForever(sequence(std::move(first), std::move(second), std::move(rest)...));
}

// Eases bend an action's progress t. The back eases overshoot; the rate eases are t^rate (in) and t^(1/rate) (out).
Action easeBackIn(Action action);
Action easeBackOut(Action action);
Action easeIn(float rate, Action action);
Action easeOut(float rate, Action action);
Action easeInOut(float rate, Action action);
Action easeExponentialOut(Action action);

}  // namespace engine

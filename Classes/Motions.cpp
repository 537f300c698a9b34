/*
 * Composes small reusable actions from the engine's basic ones.
 */
#include "Motions.h"

#include "SoundManager.h"

namespace bonbon {

Action sound(std::string file) {
    // The action keeps its own copy of the name, as it may run long after this returns.
    return [file = std::move(file)] { sounds().playEffect(file); };
}

Action doudou() {
    return [] { sounds().playClickToolDouDou(); };
}

Action spinForever(float secondsPerTurn) {
    return repeatForever(rotateBy(secondsPerTurn, 360));
}

Action breathe(float seconds, float factor) {
    // The two factors cancel out: growing by 1.25 and then by 0.8 ends at the starting size.
    return repeatForever(scaleBy(seconds, factor), scaleBy(seconds, 1 / factor));
}

Action pulse(float seconds, float first, float second) {
    return repeatForever(scaleTo(seconds, first), scaleTo(seconds, second));
}

Action bob(float seconds, Vec2 offset) {
    return repeatForever(moveBy(seconds, offset), moveBy(seconds, -offset));
}

Action hop(float seconds, float height) {
    return repeatForever(jumpBy(seconds, {}, height));
}

}  // namespace bonbon

#pragma once

#include "core/Geometry.h"
#include "core/Singleton.h"

namespace engine {

// Takes the platform's touches and back key to the layers of the running scene. One finger at a time: a press while
// the finger is down cancels the old touch, and a move or a release without a press is dropped.
class Input : public Singleton<Input> {
public:
    void press(Vec2 point);
    void move(Vec2 point);
    // Keeps only the latest move for the next step, so a fast mouse makes no more moves than a finger would.
    void moveAtNextStep(Vec2 point);
    void release(Vec2 point);
    void cancel();

    void releaseBackKey();
};

inline Input& input() {
    return Input::getInstance();
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <optional>

#include "core/Geometry.h"
#include "core/Singleton.h"
#include "input/Touch.h"
#include "scene/Handle.h"

namespace engine {

class Layer;

// Takes the platform's touches and back key to the layers of the running scene. One finger at a time: a press while
// the finger is down cancels the old touch, and a move or a release without a press is dropped.
class Input : public Singleton<Input> {
public:
    void press(Vec2 point);
    void move(Vec2 point);
    // Keeps only the latest move for the next step, so a fast mouse makes no more moves than a finger would.
    void moveAtNextStep(Vec2 point);
    void deliverWaitingMove();
    void release(Vec2 point);
    void cancel();

    void releaseBackKey();

private:
    void finish(void (Layer::*handler)(const Touch&));
    Layer* listeningClaimant() const;

    std::optional<Touch> finger;
    std::optional<Vec2> waitingMove;
    Handle<Layer> claimant;
    std::uint64_t claimantEntry = 0;
};

inline Input& input() {
    return Input::getInstance();
}

}  // namespace engine

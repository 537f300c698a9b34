#pragma once

#include <algorithm>
#include <chrono>

#include "core/Time.h"

namespace platform {

// Turns real time into whole steps. After a stall it makes up only a few, so that the game never races.
class FrameClock {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr Clock::duration kStep = Clock::duration(std::chrono::seconds(1)) / engine::kStepsPerSecond;
    static constexpr int kMostStepsAtOnce = 5;

    explicit FrameClock(Clock::time_point start) : nextStep(start) {}

    // The steps that have fallen due since the last call.
    int takeSteps(Clock::time_point now) {
        const auto due = now < nextStep ? 0 : (now - nextStep) / kStep + 1;
        nextStep += due * kStep;
        return static_cast<int>(std::min<Clock::rep>(due, kMostStepsAtOnce));
    }

    Clock::time_point getNextStep() const { return nextStep; }

private:
    Clock::time_point nextStep;
};

}  // namespace platform

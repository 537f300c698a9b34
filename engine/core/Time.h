#pragma once

#include <cstdint>

namespace engine {

// Game time is counted in whole ticks, so that sums of durations are exact and 1/15 s is four steps for ever.
using Ticks = std::int64_t;

inline constexpr int kStepsPerSecond = 60;
inline constexpr float kStepSeconds = 1.0f / kStepsPerSecond;
inline constexpr Ticks kTicksPerStep = 1000;
inline constexpr Ticks kTicksPerSecond = kTicksPerStep * kStepsPerSecond;

constexpr Ticks toTicks(double seconds) {
    return seconds > 0 ? static_cast<Ticks>(seconds * kTicksPerSecond + 0.5) : 0;
}

}  // namespace engine

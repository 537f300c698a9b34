#pragma once

#include <cstdint>

namespace engine {

using Opacity = std::uint8_t;
inline constexpr Opacity kOpaque = 255;

// Red, green, blue and alpha, in the order of an image's bytes.
struct Colour {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    Opacity a = kOpaque;

    constexpr bool operator==(const Colour&) const = default;
};

inline constexpr Colour kWhite{255, 255, 255};
inline constexpr Colour kGrey{166, 166, 166};
inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kClear{0, 0, 0, 0};

}  // namespace engine

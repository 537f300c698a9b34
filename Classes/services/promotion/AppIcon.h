#pragma once

#include <string_view>

#include "graphics/Image.h"

namespace bonbon {

// In pixels. Icons are kept for the whole run, so none is kept much larger than a slot shows it.
inline constexpr int kLargestIconSide = 192;

// Empty if the bytes are no picture. Safe on any thread.
engine::Image decodeIcon(std::string_view bytes);

// Whether decoding is sure to take only a small part of a frame.
bool isSmallIcon(std::string_view bytes);

}  // namespace bonbon

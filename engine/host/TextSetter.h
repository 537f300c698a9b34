#pragma once

#include <cstddef>
#include <string>

#include "core/Geometry.h"
#include "graphics/Bitmap.h"

namespace engine {

struct TextStyle;

struct TextMetrics {
    Size size;                // of the lines, in points
    bool breaksWord = false;  // a word was wider than the box and had to be cut
    bool missingGlyphs = false;
};

struct PaintedText {
    Bitmap bitmap;
    Rect box;  // where it belongs, in points from the middle of the text's block
};

// Shapes, wraps and paints valid UTF-8. The block of a text is as high as its lines and as wide as the style's box, or
// as its lines where that is 0. The height of the box is left to the caller.
class TextSetter {
public:
    virtual ~TextSetter() = default;

    // Starts looking for every script's fonts in the background, so that no frame has to wait for them.
    virtual void prepareFonts() {}
    virtual TextMetrics measure(const std::string& text, const TextStyle& style) = 0;
    // Paints the first `shownBytes` where they stand in the whole, at about `density` pixels a point.
    virtual PaintedText paint(const std::string& text, const TextStyle& style, std::size_t shownBytes,
                              float density) = 0;
};

}  // namespace engine

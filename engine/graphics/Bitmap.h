#pragma once

#include <vector>

#include "core/Colour.h"

namespace engine {

class Image;

// Pixels as a renderer wants them: premultiplied RGBA, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Colour> pixels;
    bool opaque = false;  // nothing shows through, so it can be drawn without blending

    static Bitmap from(Image image);
    Image toImage() &&;

    bool isEmpty() const { return pixels.empty(); }
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Colour.h"
#include "core/Geometry.h"

namespace engine {

// Whole pixels within a picture, counted from its top left corner.
struct PixelBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    // Not empty, and inside a picture of that size.
    constexpr bool isWithin(int pictureWidth, int pictureHeight) const {
        return left >= 0 && top >= 0 && width > 0 && height > 0 && width <= pictureWidth - left &&
               height <= pictureHeight - top;
    }
    constexpr bool operator==(const PixelBox&) const = default;
};

// Pixels in memory: straight RGBA, top row first. A picture may have more pixels than points, to stay sharp when large.
class Image {
public:
    static constexpr int kLargestSide = 4096;

    Image() = default;
    Image(int width, int height, Colour fill = kClear);

    // A resource or a full path. What cannot be read is logged and gives an empty image.
    static Image load(const std::string& file);
    // PNG or JPEG. Anything else, and anything larger than kLargestSide, gives an empty image.
    static Image decode(std::string_view bytes);
    // Whether the bytes are a whole PNG of an allowed size, by its checksums. No pixels are decoded.
    static bool isWholePng(std::string_view bytes);
    // The old file or the new one, never half of it. A failure is logged.
    [[nodiscard]] bool savePng(const std::filesystem::path& path) const;

    bool isEmpty() const { return data.empty(); }
    int getWidth() const { return width; }
    int getHeight() const { return height; }
    Size getPointSize() const { return pointSize; }
    void setPointSize(Size value) { pointSize = value; }
    // Pixels a point.
    float getDensity() const { return isEmpty() ? 1 : static_cast<float>(width) / pointSize.width; }

    bool contains(int column, int row) const { return column >= 0 && column < width && row >= 0 && row < height; }
    Colour& at(int column, int row) { return data[static_cast<std::size_t>(row) * width + column]; }
    Colour at(int column, int row) const { return data[static_cast<std::size_t>(row) * width + column]; }
    std::span<Colour> pixels() { return data; }
    std::span<const Colour> pixels() const { return data; }

private:
    friend struct Bitmap;

    int width = 0;
    int height = 0;
    Size pointSize;
    std::vector<Colour> data;
};

}  // namespace engine

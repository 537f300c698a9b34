/*
 * Decodes downloaded icons and shrinks large ones, so that neither side exceeds the limit. Each
 * pixel of the result is the average of a block of source pixels. A separate check tells from the
 * file's size and PNG header whether an icon is small already.
 */
#include "services/promotion/AppIcon.h"

#include <algorithm>
#include <cstdint>

#include "graphics/Codecs.h"

namespace bonbon {
namespace {

using namespace engine;

constexpr std::size_t kSmallFile = 64 << 10;

// Weighted by opacity, so that clear pixels lend no colour to their neighbours.
Colour averageOf(const Image& image, int left, int top, int right, int bottom) {
    // A pixel adds at most 255 * 255 = 65025 to a colour sum, so an int has room for blocks of
    // 33025 pixels, about 181 by 181.
    int red = 0, green = 0, blue = 0, alpha = 0;
    for (int row = top; row < bottom; ++row) {
        for (int column = left; column < right; ++column) {
            const Colour pixel = image.at(column, row);
            red += pixel.r * pixel.a;
            green += pixel.g * pixel.a;
            blue += pixel.b * pixel.a;
            alpha += pixel.a;
        }
    }
    if (alpha == 0) return kClear;
    const auto share = [](int sum, int count) { return static_cast<std::uint8_t>(sum / count); };
    // Colours are divided by the total opacity, and opacity by the number of pixels. One opaque
    // red pixel beside a clear one gives full red, 255, at an opacity of 127.
    return {share(red, alpha), share(green, alpha), share(blue, alpha), share(alpha, (right - left) * (bottom - top))};
}

}  // namespace

Image decodeIcon(std::string_view bytes) {
    const Image whole = Image::decode(bytes);
    // A slot stretches its icon to fit, so each side may shrink by itself.
    Image icon(std::min(whole.getWidth(), kLargestIconSide), std::min(whole.getHeight(), kLargestIconSide));
    // Keeps the original size in points, so shrinking the pixels does not change the layout.
    icon.setPointSize({static_cast<float>(whole.getWidth()), static_cast<float>(whole.getHeight())});
    // Blocks meet without gaps or overlaps: 10 columns shrunk to 4 are cut at 0, 2, 5, 7 and 10.
    const auto leftOf = [&](int column) { return column * whole.getWidth() / icon.getWidth(); };
    const auto topOf = [&](int row) { return row * whole.getHeight() / icon.getHeight(); };
    for (int row = 0; row < icon.getHeight(); ++row) {
        for (int column = 0; column < icon.getWidth(); ++column) {
            icon.at(column, row) = averageOf(whole, leftOf(column), topOf(row), leftOf(column + 1), topOf(row + 1));
        }
    }
    return icon;
}

bool isSmallIcon(std::string_view bytes) {
    // A file above 64 KiB is turned down before its header is looked at.
    const auto header = bytes.size() <= kSmallFile ? inspectPng(bytes) : std::nullopt;
    return header && std::max(header->width, header->height) <= kLargestIconSide;
}

}  // namespace bonbon

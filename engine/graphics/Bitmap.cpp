/*
 * Converts between images with plain alpha and premultiplied bitmaps. Both directions work in
 * place on pixel storage that is moved from one to the other, so no second copy of the picture is
 * made. The way back is rounded, so faint colours do not return exactly.
 */
#include "graphics/Bitmap.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "graphics/Image.h"

namespace engine {
namespace {

static_assert(std::endian::native == std::endian::little, "alpha is taken to be a pixel's highest byte");

// A canvas is converted in every frame that paints on it, so this works on four pixels at a time.
using FourPixels = std::uint32_t __attribute__((vector_size(16)));
using EightChannels = std::uint16_t __attribute__((vector_size(16)));
constexpr std::size_t kPixelsAtATime = 4;

// Every other byte times the pixel's alpha, over 255 and rounded.
FourPixels scaleEvenBytes(FourPixels pixels, FourPixels alpha) {
    // Each 16-bit lane holds one channel, and the alpha is doubled to reach both lanes of a pixel.
    // The largest sum, 255 * 255 + 128, still fits.
    const auto product = EightChannels(pixels & 0x00ff00ff) * EightChannels(alpha | alpha << 16) + 128;
    // Divides by 255 without a division: 200 at alpha 128 gives 25728, then 25828 >> 8, which is
    // 100.
    return FourPixels((product + (product >> 8)) >> 8);
}

FourPixels premultiplied(FourPixels pixels) {
    const FourPixels alpha = pixels >> 24;
    // The shift brings green and alpha to the even bytes. Alpha is replaced by 255 there, so that
    // scaling it by itself leaves it as it was.
    return scaleEvenBytes(pixels, alpha) | scaleEvenBytes(pixels >> 8 | 0x00ff0000, alpha) << 8;
}

// The alpha must not be 0. A channel of 100 at alpha 128 gives 199; the cap is for a channel
// larger than its alpha.
std::uint8_t withoutAlpha(int channel, int alpha) {
    return static_cast<std::uint8_t>(std::min((channel * kOpaque + alpha / 2) / alpha, 255));
}

}  // namespace

Bitmap Bitmap::from(Image image) {
    Bitmap bitmap{image.width, image.height, std::move(image.data)};
    Colour* const pixels = bitmap.pixels.data();
    const std::size_t count = bitmap.pixels.size();
    const auto convert = [pixels](std::size_t first, std::size_t many) {
        FourPixels group{};
        std::memcpy(&group, pixels + first, many * sizeof(Colour));
        group = premultiplied(group);
        std::memcpy(static_cast<void*>(pixels + first), &group, many * sizeof(Colour));
    };
    const std::size_t rest = count % kPixelsAtATime;
    for (std::size_t first = 0; first < count - rest; first += kPixelsAtATime) {
        convert(first, kPixelsAtATime);
    }
    if (rest > 0) {
        // The lanes beyond the last pixels stay zero and are not copied back.
        convert(count - rest, rest);
    }
    bitmap.opaque = std::ranges::all_of(bitmap.pixels, [](Colour pixel) { return pixel.a == kOpaque; });
    return bitmap;
}

Image Bitmap::toImage() && {
    for (Colour& pixel : pixels) {
        // Clear pixels would divide by zero, and opaque ones are the same in both forms.
        if (const Opacity alpha = pixel.a; alpha != 0 && alpha != kOpaque) {
            pixel = {withoutAlpha(pixel.r, alpha), withoutAlpha(pixel.g, alpha), withoutAlpha(pixel.b, alpha), alpha};
        }
    }
    Image image;
    image.width = width;
    image.height = height;
    image.pointSize = {static_cast<float>(width), static_cast<float>(height)};
    image.data = std::move(pixels);
    return image;
}

}  // namespace engine

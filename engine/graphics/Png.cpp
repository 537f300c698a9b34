#include <fmt/core.h>
#include <png.h>
#include <zlib.h>

#include <charconv>
#include <csetjmp>

#include "graphics/Codecs.h"

namespace engine {
namespace {

using namespace std::string_view_literals;

constexpr auto kSignature = "\x89PNG\r\n\x1a\n"sv;
constexpr auto kPointsKey = "Points\0"sv;
constexpr std::size_t kWord = 4;
constexpr std::size_t kHeaderLength = 13;
constexpr std::size_t kColourTypeOffset = 9;
constexpr float kMostPoints = 4 * Image::kLargestSide;

struct Chunk {
    std::string_view type;
    std::string_view data;
};

std::uint32_t wordAt(std::string_view bytes, std::size_t offset) {
    return png_get_uint_32(reinterpret_cast<png_const_bytep>(bytes.data() + offset));
}

// A chunk is its length, its type, its data and the checksum of the last two.
std::optional<Chunk> takeChunk(std::string_view& bytes) {
    if (bytes.size() < 3 * kWord || wordAt(bytes, 0) > bytes.size() - 3 * kWord) {
        return std::nullopt;
    }
    const std::string_view body = bytes.substr(kWord, kWord + wordAt(bytes, 0));
    if (crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size()) != wordAt(bytes, kWord + body.size())) {
        return std::nullopt;
    }
    bytes.remove_prefix(body.size() + 2 * kWord);
    return Chunk{body.substr(0, kWord), body.substr(kWord)};
}

std::optional<Size> parsePoints(std::string_view text) {
    const auto side = [](std::string_view number) {
        float value = 0;
        std::from_chars(number.data(), number.data() + number.size(), value);
        return value > 0 && value <= kMostPoints ? value : 0;
    };
    const std::size_t space = text.find(' ');
    const Size size = space == text.npos ? Size{} : Size{side(text.substr(0, space)), side(text.substr(space + 1))};
    return size.isEmpty() ? std::nullopt : std::optional(size);
}

void appendBytes(png_structp png, png_bytep bytes, std::size_t count) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(bytes), count);
}

// libpng leaves by longjmp, so nothing in here may need destroying.
bool writePng(png_structp png, png_infop info, const Image& image, png_text* points) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_set_IHDR(png, info, image.getWidth(), image.getHeight(), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Pictures are saved in the middle of play, so time counts for more than size.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_compression_level(png, Z_BEST_SPEED);
    png_set_compression_strategy(png, Z_RLE);
    png_set_text(png, info, points, points ? 1 : 0);
    png_write_info(png, info);
    for (int row = 0; row < image.getHeight(); ++row) {
        png_write_row(png, reinterpret_cast<png_const_bytep>(&image.pixels()[row * image.getWidth()]));
    }
    png_write_end(png, nullptr);
    return true;
}

}  // namespace

std::optional<PictureHeader> inspectPng(std::string_view bytes) {
    if (!bytes.starts_with(kSignature)) {
        return std::nullopt;
    }
    bytes.remove_prefix(kSignature.size());
    const auto first = takeChunk(bytes);
    if (!first || first->type != "IHDR" || first->data.size() != kHeaderLength) {
        return std::nullopt;
    }
    const std::uint32_t width = wordAt(first->data, 0);
    const std::uint32_t height = wordAt(first->data, kWord);
    if (width == 0 || height == 0 || width > Image::kLargestSide || height > Image::kLargestSide) {
        return std::nullopt;
    }

    PictureHeader header{static_cast<int>(width), static_cast<int>(height),
                         Size{static_cast<float>(width), static_cast<float>(height)}};
    header.opaque = !(first->data[kColourTypeOffset] & PNG_COLOR_MASK_ALPHA);
    bool hasPixels = false;
    while (const auto chunk = takeChunk(bytes)) {
        if (chunk->type == "IDAT") {
            hasPixels = true;
        } else if (chunk->type == "tRNS") {
            header.opaque = false;
        } else if (chunk->type == "tEXt" && chunk->data.starts_with(kPointsKey)) {
            header.pointSize = parsePoints(chunk->data.substr(kPointsKey.size())).value_or(header.pointSize);
        } else if (chunk->type == "IEND" && hasPixels) {
            return header;
        }
    }
    return std::nullopt;
}

Image decodePng(std::string_view bytes) {
    const auto header = inspectPng(bytes);
    if (!header) {
        return {};
    }
    Image image(header->width, header->height);
    image.setPointSize(header->pointSize);

    // Both calls free the reader when they fail, and the second also when it succeeds.
    png_image reader{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&reader, bytes.data(), bytes.size())) {
        return {};
    }
    reader.format = PNG_FORMAT_RGBA;
    reader.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    if (!png_image_finish_read(&reader, nullptr, image.pixels().data(), 0, nullptr)) {
        return {};
    }
    return image;
}

IndexedImage decodeIndexedPng(std::string_view bytes) {
    constexpr int kPaletteSize = 256;
    png_image reader{.version = PNG_IMAGE_VERSION};
    if (!inspectPng(bytes) || !png_image_begin_read_from_memory(&reader, bytes.data(), bytes.size())) {
        return {};
    }
    if (!(reader.format & PNG_FORMAT_FLAG_COLORMAP)) {
        png_image_free(&reader);
        return {};
    }
    IndexedImage image{std::vector<std::uint8_t>(reader.width * reader.height), Image(kPaletteSize, 1, kBlack)};
    reader.format = PNG_FORMAT_RGBA_COLORMAP;
    if (!png_image_finish_read(&reader, nullptr, image.indices.data(), 0, image.palette.pixels().data())) {
        return {};
    }
    return image;
}

std::string encodePng(const Image& image) {
    const Size size = image.getPointSize();
    const bool pointsArePixels = size.width == image.getWidth() && size.height == image.getHeight();
    std::string key(kPointsKey);
    std::string value = fmt::format("{} {}", size.width, size.height);
    png_text points{.compression = PNG_TEXT_COMPRESSION_NONE, .key = key.data(), .text = value.data()};

    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &bytes, appendBytes, [](png_structp) {});
    if (!info || !writePng(png, info, image, pointsArePixels ? nullptr : &points)) {
        bytes.clear();
    }
    png_destroy_write_struct(&png, &info);
    return bytes;
}

}  // namespace engine

/*
 * Turns PNG bytes into pixels: the whole picture, a box of it, or palette indices. Each decoding
 * first has inspectPng walk the chunks, which settles the size limits and checksums before libpng
 * sees the bytes or memory is taken for pixels. A smaller box goes through decodeRows and libpng's
 * row reader, the rest through its simplified interface. Failures come back empty and unlogged.
 */
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <system_error>

#include "graphics/Codecs.h"

namespace engine {
namespace {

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
    // Twelve bytes are the least a chunk can have: length, type and checksum. That is tested
    // first, so the subtraction cannot wrap round.
    if (bytes.size() < 3 * kWord || wordAt(bytes, 0) > bytes.size() - 3 * kWord) {
        return std::nullopt;
    }
    // For 13 bytes of data the body is 4 + 13 = 17 long, its checksum sits at offset 21, and 25
    // bytes are taken off.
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
        // A number that cannot be read leaves 0, and the check below turns NaN and values out of
        // range into 0 as well.
        std::from_chars(number.data(), number.data() + number.size(), value);
        return value > 0 && value <= kMostPoints ? value : 0;
    };
    const std::size_t space = text.find(' ');
    const Size size = space == text.npos ? Size{} : Size{side(text.substr(0, space)), side(text.substr(space + 1))};
    return size.isEmpty() ? std::nullopt : std::optional(size);
}

// Four whole numbers that make a box within the picture, or nothing.
std::optional<PixelBox> parseVisible(std::string_view text, int width, int height) {
    int numbers[4]{};
    const char* next = text.data();
    const char* const end = text.data() + text.size();
    for (int& number : numbers) {
        while (next != end && *next == ' ') ++next;
        const auto [after, error] = std::from_chars(next, end, number);
        if (error != std::errc()) return std::nullopt;
        next = after;
    }
    const PixelBox box{numbers[0], numbers[1], numbers[2], numbers[3]};
    // Anything left after the fourth number, even a space, refuses the box.
    return next == end && box.isWithin(width, height) ? std::optional(box) : std::nullopt;
}

}  // namespace

std::optional<PictureHeader> inspectPng(std::string_view bytes) {
    if (!bytes.starts_with(kPngSignature)) {
        return std::nullopt;
    }
    bytes.remove_prefix(kPngSignature.size());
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
    header.visible = {0, 0, header.width, header.height};
    // Palette and plain colour types have no alpha bit, yet a tRNS chunk can still make pixels
    // clear, so the loop may take this back.
    header.opaque = !(first->data[kColourTypeOffset] & PNG_COLOR_MASK_ALPHA);
    bool hasPixels = false;
    // takeChunk also gives nothing for a damaged chunk, so the loop ends and the picture is
    // refused, as it is when the bytes run out before IEND.
    while (const auto chunk = takeChunk(bytes)) {
        if (chunk->type == "IDAT") {
            hasPixels = true;
        } else if (chunk->type == "tRNS") {
            header.opaque = false;
        } else if (chunk->type == "tEXt" && chunk->data.starts_with(kPointsKey)) {
            // A size that cannot be parsed keeps the default instead of refusing the picture.
            header.pointSize = parsePoints(chunk->data.substr(kPointsKey.size())).value_or(header.pointSize);
        } else if (chunk->type == "tEXt" && chunk->data.starts_with(kVisibleKey)) {
            const std::string_view box = chunk->data.substr(kVisibleKey.size());
            header.visible = parseVisible(box, header.width, header.height).value_or(header.visible);
        } else if (chunk->type == "IEND" && hasPixels) {
            return header;
        }
    }
    return std::nullopt;
}

namespace {

// A failure comes back to the setjmp of the call that ran into it, quietly: a broken file is the caller's to report.
[[noreturn]] void stopReading(png_structp reader, png_const_charp) {
    png_longjmp(reader, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

void readBytes(png_structp reader, png_bytep to, png_size_t count) {
    auto& rest = *static_cast<std::string_view*>(png_get_io_ptr(reader));
    if (count > rest.size()) png_error(reader, "cut short");
    std::copy_n(rest.data(), count, to);
    rest.remove_prefix(count);
}

// Row by row, keeping only the part's own, so that a picture with wide clear margins is never in memory whole. An
// interlaced picture cannot be read that way, and nothing here writes one.
Image decodeRows(std::string_view bytes, const PictureHeader& header, const PixelBox& part) {
    // The image and the row are made before the setjmp, because jumping back over an object with a
    // destructor is undefined.
    Image image(part.width, part.height);
    image.setPointSize(header.pointSize);
    std::vector<png_byte> row(static_cast<std::size_t>(header.width) * sizeof(Colour));
    std::string_view rest = bytes;
    png_structp reader = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, stopReading, ignoreWarning);
    png_infop info = reader ? png_create_info_struct(reader) : nullptr;
    if (!info || setjmp(png_jmpbuf(reader))) {
        png_destroy_read_struct(&reader, &info, nullptr);
        return {};
    }
    png_set_read_fn(reader, &rest, readBytes);
    png_read_info(reader, info);
    if (png_get_interlace_type(reader, info) != PNG_INTERLACE_NONE) png_error(reader, "interlaced");
    // These four bring the colour types and depths to eight-bit RGBA: palettes and tRNS are
    // expanded, 16 bits cut to 8, grey spread to three channels and a missing alpha filled in.
    png_set_expand(reader);
    png_set_strip_16(reader);
    png_set_gray_to_rgb(reader);
    png_set_add_alpha(reader, kOpaque, PNG_FILLER_AFTER);
    png_read_update_info(reader, info);
    // png_read_row writes as many bytes as libpng reckons, so a larger count would overrun the
    // row. The count includes the conversions only after png_read_update_info.
    if (png_get_rowbytes(reader, info) != row.size()) png_error(reader, "not eight-bit RGBA");

    // The rows are compressed as one stream, so those above the part must be read too; those below
    // are not. A part at top 10 with height 5 reads 15 rows and keeps the last 5.
    for (int line = 0; line < part.top + part.height; ++line) {
        png_read_row(reader, row.data(), nullptr);
        if (line >= part.top) {
            std::memcpy(&image.at(0, line - part.top), &row[part.left * sizeof(Colour)], part.width * sizeof(Colour));
        }
    }
    png_destroy_read_struct(&reader, &info, nullptr);
    return image;
}

}  // namespace

Image decodePng(std::string_view bytes, const PixelBox& part) {
    const auto header = inspectPng(bytes);
    if (!header || !part.isWithin(header->width, header->height)) return {};
    return part == PixelBox{0, 0, header->width, header->height} ? decodePng(bytes) : decodeRows(bytes, *header, part);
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
    // Without this libpng takes 16-bit samples with no stated gamma as linear, which would change
    // their brightness.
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
        // The first call succeeded and the finishing one will not run, so the reader has to be
        // freed here.
        png_image_free(&reader);
        return {};
    }
    // inspectPng has held each side to 4096, so the product is at most 16777216 and fits. The
    // palette has room for every index a byte can hold.
    IndexedImage image{std::vector<std::uint8_t>(reader.width * reader.height), Image(kPaletteSize, 1, kBlack)};
    reader.format = PNG_FORMAT_RGBA_COLORMAP;
    if (!png_image_finish_read(&reader, nullptr, image.indices.data(), 0, image.palette.pixels().data())) {
        return {};
    }
    return image;
}

}  // namespace engine

#include <fmt/core.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <functional>
#include <utility>

#include "graphics/Codecs.h"

// Pictures are saved in the middle of play, so time counts for more than size. The saved face is read back in play
// too, and zlib is slow to unpack runs that repeat the byte before, so they are not sought.
namespace engine {
namespace {

using namespace std::string_view_literals;

constexpr auto kEightBitRgba = "\x08\x06\0\0\0"sv;
constexpr Bytef kUpFilter = 2;
constexpr int kMemoryLevel = 8;
// The pixels' stream may be cut into chunks anywhere; it is cut about this often.
constexpr std::size_t kChunkBytes = 256 * 1024;

std::string word(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

void appendChunk(std::string& png, std::string_view type, std::string_view data) {
    const std::size_t body = png.append(word(data.size())).size();
    png.append(type).append(data);
    png.append(word(crc32_z(0, reinterpret_cast<const Bytef*>(&png[body]), png.size() - body)));
}

}  // namespace

struct PngEncoder::Deflater {
    z_stream stream{};
    bool started = false;
};

PngEncoder::PngEncoder(int width, int height, Size pointSize)
    : width(width), height(height), deflater(std::make_unique<Deflater>()), line(1 + width * sizeof(Colour)) {
    deflater->started =
        width > 0 && height > 0 &&
        deflateInit2(&deflater->stream, Z_BEST_SPEED, Z_DEFLATED, MAX_WBITS, kMemoryLevel, Z_DEFAULT_STRATEGY) == Z_OK;
    failed = !deflater->started;
    bytes.append(kPngSignature);
    appendChunk(bytes, "IHDR", (word(width) + word(height)).append(kEightBitRgba));
    if (pointSize.width != width || pointSize.height != height) {
        appendChunk(bytes, "tEXt", fmt::format("{}{} {}", kPointsKey, pointSize.width, pointSize.height));
    }
}

PngEncoder::~PngEncoder() {
    if (deflater->started) deflateEnd(&deflater->stream);
}

// Each row is its filter's number, then each byte less the one above it.
void PngEncoder::add(const Image& rows) {
    if (rows.getWidth() != width || rowsAdded + rows.getHeight() > height) failed = true;
    if (failed) return;

    const std::size_t length = line.size() - 1;
    const auto* pixels = reinterpret_cast<const Bytef*>(rows.pixels().data());
    const Bytef* up = above.empty() ? nullptr : above.data();
    for (int row = 0; row < rows.getHeight(); ++row, up = pixels, pixels += length) {
        line.front() = kUpFilter;
        if (up) {
            std::transform(pixels, pixels + length, up, &line[1], std::minus<Bytef>());
        } else {
            std::copy_n(pixels, length, &line[1]);
        }
        see(reinterpret_cast<const Colour*>(pixels));
        deflateLine(++rowsAdded == height ? Z_FINISH : Z_NO_FLUSH);
    }
    // The next rows' first is filtered against this last.
    if (rows.getHeight() > 0) above.assign(up, up + length);
    if (rowsAdded == height) {
        appendChunk(bytes, "IDAT", std::exchange(deflated, {}));
        if (const PixelBox visible = getVisible(); visible != PixelBox{0, 0, width, height}) {
            appendChunk(
                bytes, "tEXt",
                fmt::format("{}{} {} {} {}", kVisibleKey, visible.left, visible.top, visible.width, visible.height));
        }
        appendChunk(bytes, "IEND", "");
    }
}

void PngEncoder::see(const Colour* row) {
    const auto isClear = [](Colour pixel) { return pixel.a == 0; };
    const Colour* const end = row + width;
    const Colour* const first = std::find_if_not(row, end, isClear);
    if (first == end) return;
    const Colour* const last =
        std::find_if_not(std::reverse_iterator(end), std::reverse_iterator(first), isClear).base();
    leftmost = std::min(leftmost, static_cast<int>(first - row));
    rightmost = std::max(rightmost, static_cast<int>(last - row) - 1);
    if (topmost < 0) topmost = rowsAdded;
    bottommost = rowsAdded;
}

// A clear pixel is left around it, for smooth edges, and a picture that is all clear keeps one pixel.
PixelBox PngEncoder::getVisible() const {
    if (topmost < 0) return {0, 0, 1, 1};
    const int left = std::max(leftmost - 1, 0);
    const int top = std::max(topmost - 1, 0);
    return {left, top, std::min(rightmost + 2, width) - left, std::min(bottommost + 2, height) - top};
}

void PngEncoder::deflateLine(int flush) {
    std::array<Bytef, 16384> output;
    z_stream& stream = deflater->stream;
    stream.next_in = line.data();
    stream.avail_in = line.size();
    do {
        stream.next_out = output.data();
        stream.avail_out = output.size();
        if (deflate(&stream, flush) == Z_STREAM_ERROR) failed = true;
        deflated.append(reinterpret_cast<const char*>(output.data()), output.size() - stream.avail_out);
    } while (stream.avail_out == 0);
    if (deflated.size() >= kChunkBytes) appendChunk(bytes, "IDAT", std::exchange(deflated, {}));
}

std::string PngEncoder::takeBytes() {
    return std::exchange(bytes, {});
}

bool PngEncoder::isDone() const {
    return !failed && rowsAdded == height;
}

std::string encodePng(const Image& image) {
    PngEncoder encoder(image.getWidth(), image.getHeight(), image.getPointSize());
    encoder.add(image);
    std::string png = encoder.takeBytes();
    return encoder.isDone() ? png : std::string();
}

}  // namespace engine

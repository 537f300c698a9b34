#include <fmt/core.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <functional>
#include <future>

#include "graphics/Codecs.h"

// Pictures are saved in the middle of play, so time counts for more than size. libpng compresses on one thread, which
// takes several frames for a photo; here bands of rows are compressed side by side and joined into one stream. The
// saved face is read back in play too, and zlib is slow to unpack runs that repeat the byte before, so they are not
// sought.
namespace engine {
namespace {

using namespace std::string_view_literals;

constexpr int kMostBands = 6;
constexpr int kFewestBandRows = 64;
constexpr auto kEightBitRgba = "\x08\x06\0\0\0"sv;
constexpr auto kStreamHeader = "\x78\x01"sv;
constexpr Bytef kUpFilter = 2;
constexpr int kMemoryLevel = 8;

struct Band {
    std::string deflated;  // empty if zlib failed
    uLong checksum = 1;
    std::size_t length = 0;  // before compression
};

std::string word(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

void appendChunk(std::string& png, std::string_view type, std::string_view data) {
    const std::size_t body = png.append(word(data.size())).size();
    png.append(type).append(data);
    png.append(word(crc32_z(0, reinterpret_cast<const Bytef*>(&png[body]), png.size() - body)));
}

// The filter's number, then each byte less the one above it.
void filterRow(const Image& image, int row, std::vector<Bytef>& line) {
    const std::size_t length = line.size() - 1;
    const auto* bytes = reinterpret_cast<const Bytef*>(image.pixels().data()) + row * length;
    line.front() = kUpFilter;
    if (row == 0) {
        std::copy_n(bytes, length, &line[1]);
    } else {
        std::transform(bytes, bytes + length, bytes - length, &line[1], std::minus<Bytef>());
    }
}

Band compressRows(const Image& image, int first, int end) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};

    Band band;
    std::vector<Bytef> line(1 + image.getWidth() * sizeof(Colour));
    std::array<Bytef, 16384> output;
    for (int row = first; row < end; ++row) {
        filterRow(image, row, line);
        band.checksum = adler32_z(band.checksum, line.data(), line.size());
        band.length += line.size();

        // A band ends on a whole byte, so that the next can follow it.
        const int flush = row + 1 == image.getHeight() ? Z_FINISH : row + 1 == end ? Z_SYNC_FLUSH : Z_NO_FLUSH;
        stream.next_in = line.data();
        stream.avail_in = line.size();
        do {
            stream.next_out = output.data();
            stream.avail_out = output.size();
            deflate(&stream, flush);
            band.deflated.append(reinterpret_cast<const char*>(output.data()), output.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return band;
}

}  // namespace

std::string encodePng(const Image& image) {
    const int height = image.getHeight();
    const int count = std::clamp(height / kFewestBandRows, 1, kMostBands);
    std::vector<std::future<Band>> bands;
    for (int band = 0; band < count; ++band) {
        bands.push_back(std::async(compressRows, std::cref(image), height * band / count, height * (band + 1) / count));
    }

    std::string png(kPngSignature);
    appendChunk(png, "IHDR", (word(image.getWidth()) + word(height)).append(kEightBitRgba));
    if (const Size size = image.getPointSize(); size.width != image.getWidth() || size.height != height) {
        appendChunk(png, "tEXt", fmt::format("{}{} {}", kPointsKey, size.width, size.height));
    }
    // The pixels' stream may be cut into chunks anywhere.
    appendChunk(png, "IDAT", kStreamHeader);
    uLong checksum = Band().checksum;
    for (auto& pending : bands) {
        const Band band = pending.get();
        if (band.deflated.empty()) return {};
        appendChunk(png, "IDAT", band.deflated);
        checksum = adler32_combine(checksum, band.checksum, band.length);
    }
    appendChunk(png, "IDAT", word(checksum));
    appendChunk(png, "IEND", "");
    return png;
}

}  // namespace engine

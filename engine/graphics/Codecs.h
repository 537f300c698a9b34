#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/Image.h"

namespace engine {

inline constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
// Keywords of text chunks, with the zero that ends them.
inline constexpr std::string_view kPointsKey{"Points", sizeof "Points"};
inline constexpr std::string_view kVisibleKey{"Visible", sizeof "Visible"};

struct PictureHeader {
    int width = 0;
    int height = 0;
    Size pointSize;       // from the text chunk "Points", which holds "WIDTH HEIGHT"; without it a point is a pixel
    bool opaque = false;  // its format has no means of being anything else
    // From the text chunk "Visible", which holds "LEFT TOP WIDTH HEIGHT": all but the clear margins, less one pixel of
    // them. Without it, the whole picture.
    PixelBox visible;
};

// A picture of up to 256 colours, at a byte a pixel.
struct IndexedImage {
    std::vector<std::uint8_t> indices;
    Image palette;  // one row of 256
};

// Nothing unless the bytes are a whole, undamaged PNG of an allowed size. It decodes no pixels.
std::optional<PictureHeader> inspectPng(std::string_view bytes);

// Each gives an empty result when it fails, as the first does for a PNG that has no palette.
IndexedImage decodeIndexedPng(std::string_view bytes);
Image decodePng(std::string_view bytes);
// Only that part of it, which must lie within it.
Image decodePng(std::string_view bytes, const PixelBox& part);
Image decodeJpeg(std::string_view bytes);
std::string encodePng(const Image& image);

// Compresses a picture into the bytes of a PNG file as its rows come, top down, so that it need not be in memory whole.
// A picture with clear margins is noted as such, so that they need not be kept once it is read back.
class PngEncoder {
public:
    PngEncoder(int width, int height, Size pointSize);
    PngEncoder(const PngEncoder&) = delete;
    PngEncoder& operator=(const PngEncoder&) = delete;
    ~PngEncoder();

    // The next rows, as wide as the picture.
    void add(const Image& rows);
    // What has been made of the file since last asked, all of it once the last row is in.
    std::string takeBytes();
    // Whether every row is in and went well, so that the bytes make a whole file.
    bool isDone() const;

private:
    struct Deflater;
    void deflateLine(int flush);
    void see(const Colour* row);
    PixelBox getVisible() const;

    int width;
    int height;
    int rowsAdded = 0;
    bool failed = false;
    // The columns and rows that have had a pixel that is not clear, so far.
    int leftmost = width;
    int rightmost = -1;
    int topmost = -1;
    int bottommost = -1;
    std::unique_ptr<Deflater> deflater;
    std::vector<std::uint8_t> line;   // the row being compressed, filtered
    std::vector<std::uint8_t> above;  // the row before it, unfiltered
    std::string deflated;             // not yet in a chunk
    std::string bytes;                // for takeBytes()
};

// The log line for a picture that cannot be decoded.
void logBadPicture(std::string_view file);

}  // namespace engine

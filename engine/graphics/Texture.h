#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "core/Geometry.h"
#include "core/Time.h"
#include "graphics/Image.h"

namespace engine {

class Decoding;
class DrawList;
class Surface;
struct Bitmap;

// A picture as the renderer keeps it. One from a file is decoded only once something shows it, and may give up its
// pixels again while nothing does, so hidden pictures cost next to nothing and the game need not look after them. Of a
// file that notes its clear margins, such as a saved face, only the rest is kept.
class Texture {
public:
    // Shared by all who ask for the same file. What cannot be read is logged and gives an empty texture.
    static std::shared_ptr<Texture> load(const std::string& file);
    static std::shared_ptr<Texture> from(const Image& image);
    // For pixels that are about to be drawn: they go to the renderer at once.
    static std::shared_ptr<Texture> from(const Bitmap& bitmap, Size size);
    // A clear picture to render() into, at about `density` pixels a point, unless that would take more than
    // `mostPixels` or than an image may have a side: then it is less sharp.
    static std::shared_ptr<Texture> blank(Size size, float density, int mostPixels = kMostDrawnPixels);
    // The next load() reads the file again.
    static void forget(const std::string& file);
    // Drops the files that nothing uses and that have not been asked for or shown within that time.
    static void purgeUnused(Ticks idleTime = 0);
    // For the window's finished draw list. Has the workers decode what it newly shows and, if there is room, what lies
    // ready under a backdrop. To keep within the budget, the pictures that were shown longest ago lose their pixels.
    static void prepareFor(const DrawList& list);
    // For a list about to be drawn: hands the renderer the pictures that it lacks, one after another, and waits for
    // those that a worker is decoding, until `until`. True when none is left.
    static bool handOver(const DrawList& list, std::chrono::steady_clock::time_point until);
    // For spare time: hands over a picture that a worker has decoded. False when there is none.
    static bool uploadOneAhead();
    // What all live textures take at four bytes a pixel.
    static std::size_t countBytes();
    // The same without the files that have no pixels at present.
    static std::size_t countHeldBytes();
    // What the pictures that have pixels may take together: room for a screen's own, and for one drawn into at the
    // window's size, such as a photo, which would otherwise push the screen's out.
    static std::size_t getHeldBudget();
    static constexpr std::size_t kScreenBudget = 17'000'000;
    // As many as a full HD picture has. A picture drawn into on a larger window is a little less sharp, rather than
    // one whose memory grows with the window on top of all that the screen shows.
    static constexpr int kMostDrawnPixels = 1920 * 1080;

    Texture(Size size, int width, int height);
    Texture(Size size, int width, int height, const PixelBox& kept);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    // For a texture that began blank.
    void render(const DrawList& list);
    // For one that began blank or comes from a PNG file.
    Image readImage() const;
    // For one that began blank: those of its rows that there are, from the first asked for.
    Image readRows(int firstRow, int rowCount) const;

    // In points.
    Size getSize() const { return size; }
    // In pixels.
    int getWidth() const { return width; }
    int getHeight() const { return height; }
    bool isEmpty() const { return width == 0 || height == 0; }
    // The part that has pixels, in texture coordinates. Only it may be drawn.
    Rect getKeptPart() const;
    bool keepsAll() const { return kept == PixelBox{0, 0, width, height}; }
    // Unless its file says so, this is known only once the pixels have been handed over.
    bool isOpaque() const { return opaque; }
    const std::string& getFile() const { return file; }

    // For the draw list: a node wants it drawn, though something may yet cover it.
    void markWanted();
    // For the renderer: hands over whatever is waiting. Null when there is nothing to show.
    Surface* prepareSurface();

private:
    static std::shared_ptr<Texture> read(const std::string& file);
    std::size_t getByteCount() const { return sizeof(Colour) * kept.width * kept.height; }
    bool isOnlyEncoded() const { return !encoded.empty() && !surface && !decoding; }
    bool isWaiting() const { return (!encoded.empty() && !surface) || !waitingImage.isEmpty(); }
    void upload(const Bitmap& bitmap, int firstRow = 0);

    Size size;
    int width;
    int height;
    PixelBox kept;
    bool opaque = false;
    std::string file;
    std::string encoded;  // the file's bytes
    Ticks lastWanted = 0;
    std::uint64_t wantedTurn = 0;
    std::uint64_t shownTurn = 0;
    std::shared_ptr<Decoding> decoding;
    Image waitingImage;
    std::unique_ptr<Surface> surface;
};

}  // namespace engine

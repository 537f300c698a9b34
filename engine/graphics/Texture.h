#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "core/Geometry.h"
#include "graphics/Image.h"

namespace engine {

class Decoding;
class DrawList;
class Surface;
struct Bitmap;

// A picture as the renderer keeps it. Its pixels wait until it is first drawn or there is time to spare.
class Texture {
public:
    // Shared by all who ask for the same file. What cannot be read is logged and gives an empty texture.
    static std::shared_ptr<Texture> load(const std::string& file);
    static std::shared_ptr<Texture> from(const Image& image);
    // For pixels that are about to be drawn: they go to the renderer at once.
    static std::shared_ptr<Texture> from(const Bitmap& bitmap, Size size);
    // A clear picture to render() into, at about `density` pixels a point.
    static std::shared_ptr<Texture> blank(Size size, float density);
    // The next load() reads the file again.
    static void forget(const std::string& file);
    static void purgeUnused();
    // For spare time: hands over a picture that a worker has decoded. False when there is none.
    static bool uploadOneAhead();
    // What all live textures take at four bytes a pixel.
    static std::size_t countBytes();

    Texture(Size size, int width, int height);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    // New pixels for a texture that was made from an image of the same size.
    void update(const Image& image);
    // Both are for a texture that began blank.
    void render(const DrawList& list);
    Image readImage() const;

    // In points.
    Size getSize() const { return size; }
    // In pixels.
    int getWidth() const { return width; }
    int getHeight() const { return height; }
    bool isEmpty() const { return width == 0 || height == 0; }
    // Known only once the pixels have been handed over.
    bool isOpaque() const { return opaque; }
    const std::string& getFile() const { return file; }

    // For the renderer: hands over whatever is waiting. Null when there is nothing to show.
    Surface* prepareSurface();

private:
    static std::shared_ptr<Texture> read(const std::string& file);
    std::size_t getByteCount() const { return sizeof(Colour) * width * height; }
    void upload(const Bitmap& bitmap);

    Size size;
    int width;
    int height;
    bool opaque = false;
    std::string file;
    std::shared_ptr<Decoding> waitingFile;
    Image waitingImage;
    std::unique_ptr<Surface> surface;
};

}  // namespace engine

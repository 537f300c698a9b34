#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "core/Geometry.h"

namespace engine {

class Image;

// A picture as the renderer keeps it. Its pixels are decoded and handed over no sooner than it is first drawn.
class Texture {
public:
    // Shared by all who ask for the same file. What cannot be read is logged and gives an empty texture.
    static std::shared_ptr<Texture> load(const std::string& file);
    static std::shared_ptr<Texture> from(const Image& image);
    // The next load() reads the file again.
    static void forget(const std::string& file);
    static void purgeUnused();
    // What all live textures take at four bytes a pixel.
    static std::size_t countBytes();

    // New pixels for a texture that was made from an image of the same size.
    void update(const Image& image);

    // In points.
    Size getSize() const { return size; }
    const std::string& getFile() const { return file; }

private:
    Size size;
    std::string file;
};

}  // namespace engine

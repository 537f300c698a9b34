#include "graphics/Texture.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "core/Log.h"
#include "core/Singleton.h"
#include "graphics/Codecs.h"
#include "graphics/Decoding.h"
#include "graphics/DrawList.h"
#include "host/Host.h"
#include "host/Renderer.h"
#include "io/Files.h"

namespace engine {
namespace {

std::size_t liveBytes = 0;

auto& cache() {
    static Lasting<std::unordered_map<std::string, std::shared_ptr<Texture>>> textures;
    return *textures;
}

}  // namespace

Texture::Texture(Size size, int width, int height) : size(size), width(width), height(height) {
    liveBytes += getByteCount();
}

Texture::~Texture() {
    liveBytes -= getByteCount();
}

std::shared_ptr<Texture> Texture::load(const std::string& file) {
    if (const auto known = cache().find(file); known != cache().end()) {
        return known->second;
    }
    const auto texture = read(file);
    texture->file = file;
    return cache()[file] = texture;
}

std::shared_ptr<Texture> Texture::read(const std::string& file) {
    auto bytes = readResource(file);
    if (!bytes) {
        return from(Image());
    }
    if (const auto header = inspectPng(*bytes)) {
        auto texture = std::make_shared<Texture>(header->pointSize, header->width, header->height);
        texture->waitingFile = Decoding::begin(std::move(*bytes));
        return texture;
    }
    // A JPEG has no checksums: only decoding it tells whether it is whole.
    const Image image = decodeJpeg(*bytes);
    if (image.isEmpty()) {
        logBadPicture(file);
    }
    return from(image);
}

std::shared_ptr<Texture> Texture::from(const Image& image) {
    auto texture = std::make_shared<Texture>(image.getPointSize(), image.getWidth(), image.getHeight());
    texture->waitingImage = image;
    return texture;
}

std::shared_ptr<Texture> Texture::from(const Bitmap& bitmap, Size size) {
    auto texture = std::make_shared<Texture>(size, bitmap.width, bitmap.height);
    if (!bitmap.isEmpty()) {
        texture->upload(bitmap);
    }
    return texture;
}

std::shared_ptr<Texture> Texture::blank(Size size, float density) {
    // Both sides give way together, or a photo taken on a very large screen would come out squeezed.
    density = std::min(density, Image::kLargestSide / std::max({size.width, size.height, 1.0f}));
    const auto pixels = [density](float points) {
        return std::max(static_cast<int>(std::lround(points * density)), 0);
    };
    return std::make_shared<Texture>(size, pixels(size.width), pixels(size.height));
}

void Texture::forget(const std::string& file) {
    cache().erase(file);
}

void Texture::purgeUnused() {
    std::erase_if(cache(), [](const auto& entry) { return entry.second.use_count() == 1; });
}

bool Texture::uploadOneAhead() {
    for (const auto& [name, texture] : cache()) {
        if (texture->waitingFile && texture->waitingFile->isFinished()) {
            texture->prepareSurface();
            return true;
        }
    }
    return false;
}

std::size_t Texture::countBytes() {
    return liveBytes;
}

void Texture::update(const Image& image) {
    if (image.getWidth() != width || image.getHeight() != height) {
        logProblem("a texture of {} x {} cannot show an image of {} x {}", width, height, image.getWidth(),
                   image.getHeight());
        return;
    }
    waitingFile.reset();
    waitingImage = image;
    opaque = false;
}

void Texture::render(const DrawList& list) {
    if (isEmpty()) {
        return;
    }
    // Nothing can be drawn into itself, so a picture that shows its former self gets a new surface.
    const bool showsItself = std::ranges::count(list.getBatches(), this, &DrawList::Batch::texture) > 0;
    auto target = surface && !showsItself ? std::move(surface) : host().renderer->makeTarget(width, height);
    if (target) {
        host().renderer->drawToTarget(*target, list);
    }
    surface = std::move(target);
}

Image Texture::readImage() const {
    Image image = surface ? host().renderer->readTarget(*surface).toImage() : Image(width, height);
    image.setPointSize(size);
    return image;
}

Surface* Texture::prepareSurface() {
    if (waitingFile) {
        // Finding the memory takes a while, which a worker can spend on decoding.
        surface = host().renderer->makeSurface(width, height);
        const auto decoding = std::move(waitingFile);
        if (const Bitmap& bitmap = decoding->finish(); bitmap.isEmpty()) {
            logBadPicture(file);
            surface.reset();
        } else {
            upload(bitmap);
        }
    } else if (!waitingImage.isEmpty()) {
        upload(Bitmap::from(std::exchange(waitingImage, {})));
    }
    return surface.get();
}

void Texture::upload(const Bitmap& bitmap) {
    if (!surface) surface = host().renderer->makeSurface(width, height);
    if (surface) host().renderer->updateSurface(*surface, bitmap);
    opaque = surface && bitmap.opaque;
}

}  // namespace engine

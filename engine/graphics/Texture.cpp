/*
 * Keeps pictures by file name and takes them from file bytes or a decoded image to a surface of
 * the renderer. While a list is built, markWanted() numbers the textures in turn; prepareFor()
 * then drops idle pixels and starts decoding, and handOver() brings what the list lacks to the
 * renderer through prepareSurface(). The steps depend on that order, since the turn counter tells
 * prepareFor() what was wanted for this list and what is shown. The constructor and destructor
 * keep liveBytes, which counts a texture's kept part whether or not it has pixels at present.
 */
#include "graphics/Texture.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/Log.h"
#include "core/Singleton.h"
#include "graphics/Codecs.h"
#include "graphics/Decoding.h"
#include "graphics/DrawList.h"
#include "host/Host.h"
#include "host/Renderer.h"
#include "io/Files.h"
#include "scene/Director.h"

namespace engine {
namespace {

// Small pictures, such as particles and eyelids, come and go all the time, and little is gained by dropping them: they
// go last, when the rest has not made room enough.
constexpr std::size_t kSmallBytes = 300'000;
// A small picture wanted within this time is dropped after the larger ones when prepareFor() makes
// room.
constexpr Ticks kSmallPictureTime = toTicks(5);

std::size_t liveBytes = 0;
// Wanting a texture takes a turn, and so does finishing a list. Turns after `listStart` belong to the list being built.
std::uint64_t turns = 0;
std::uint64_t listStart = 0;

auto& cache() {
    static Lasting<std::unordered_map<std::string, std::shared_ptr<Texture>>> textures;
    return *textures;
}

}  // namespace

Texture::Texture(Size size, int width, int height) : Texture(size, width, height, {0, 0, width, height}) {}

Texture::Texture(Size size, int width, int height, const PixelBox& kept)
    : size(size), width(width), height(height), kept(kept) {
    liveBytes += getByteCount();
}

Texture::~Texture() {
    // The kept part stays the same after construction, so this takes off exactly what the
    // constructor added.
    liveBytes -= getByteCount();
}

std::shared_ptr<Texture> Texture::load(const std::string& file) {
    // A file that cannot be read gets an entry too: its empty texture stays cached, so the file is
    // not tried again until forget() or purgeUnused() removes it.
    auto& texture = cache()[file];
    if (!texture) {
        texture = read(file);
        texture->file = file;
    }
    texture->lastWanted = director().now();
    return texture;
}

std::shared_ptr<Texture> Texture::read(const std::string& file) {
    auto bytes = readResource(file);
    if (!bytes) {
        return from(Image());
    }
    if (const auto header = inspectPng(*bytes)) {
        auto texture = std::make_shared<Texture>(header->pointSize, header->width, header->height, header->visible);
        texture->opaque = header->opaque;
        // The bytes stay after decoding, which lets prepareFor() drop the surface and get it back
        // later.
        texture->encoded = std::move(*bytes);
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

std::shared_ptr<Texture> Texture::blank(Size size, float density, int mostPixels) {
    // Both sides give way together, or a photo taken on a very large screen would come out squeezed.
    const float area = std::max(size.width * size.height, 1.0f);
    // For 100 by 200 points, a mostPixels of 5000 limits the density to sqrt(5000 / 20000) = 0.5,
    // which gives 50 by 100 pixels. The floors of 1 keep an empty size from dividing by zero.
    density = std::min({density, Image::kLargestSide / std::max({size.width, size.height, 1.0f}),
                        std::sqrt(static_cast<float>(mostPixels) / area)});
    const auto pixels = [density](float points) {
        return std::max(static_cast<int>(std::lround(points * density)), 0);
    };
    return std::make_shared<Texture>(size, pixels(size.width), pixels(size.height));
}

void Texture::forget(const std::string& file) {
    // Holders of the old texture keep it, and it still counts in liveBytes, but prepareFor() no
    // longer finds it in the cache.
    cache().erase(file);
}

void Texture::purgeUnused(Ticks idleTime) {
    std::erase_if(cache(), [latest = director().now() - idleTime](const auto& entry) {
        // A count of 1 means that only the cache holds it. With an idleTime of 0, age spares
        // nothing.
        return entry.second.use_count() == 1 && entry.second->lastWanted <= latest;
    });
}

void Texture::markWanted() {
    lastWanted = director().now();
    wantedTurn = ++turns;
}

void Texture::prepareFor(const DrawList& list) {
    // If the last list ended at turn 10 and nodes then took 11 to 13, this list ends at 14 and
    // start is 10: a wantedTurn above 10 was wanted for this list, and a shownTurn of 14 is in it.
    const std::uint64_t start = std::exchange(listStart, ++turns);
    for (const DrawList::Batch& batch : list.getBatches()) {
        if (batch.texture) batch.texture->shownTurn = turns;
    }

    std::vector<Texture*> coming, covered, idle;
    std::size_t held = liveBytes;
    const Ticks lately = director().now() - kSmallPictureTime;
    const auto isSpared = [lately](const Texture* texture) {
        return texture->getByteCount() < kSmallBytes && texture->lastWanted > lately;
    };
    for (const auto& [name, texture] : cache()) {
        const bool shown = texture->shownTurn == turns;
        if (!texture->isOnlyEncoded()) {
            // Without encoded bytes, as with a JPEG, the pixels could not be decoded again, so
            // such a texture is not up for dropping.
            if (!shown && !texture->encoded.empty()) idle.push_back(texture.get());
        } else if (shown) {
            coming.push_back(texture.get());
        } else {
            // A shown texture that is still to be decoded stays counted in held, so room is made
            // for it as well.
            held -= texture->getByteCount();
            if (texture->wantedTurn > start) covered.push_back(texture.get());
        }
    }

    // Room is made first, so that the new pictures take over the memory of the old. Those that lie ready under a
    // backdrop go last: they are about to be shown, and would only be decoded again.
    const std::size_t budget = getHeldBudget();
    if (held > budget) {
        // False sorts before true, so what was not wanted for this list goes first, within that
        // what is not spared, and then what was shown longest ago.
        std::ranges::sort(idle, {}, [&](const Texture* texture) {
            return std::tuple(texture->wantedTurn > start, isSpared(texture), texture->shownTurn);
        });
    }
    for (auto oldest = idle.begin(); oldest != idle.end() && held > budget; ++oldest) {
        held -= (*oldest)->getByteCount();
        (*oldest)->surface.reset();
        (*oldest)->decoding.reset();
    }
    // A later turn was wanted later in the list, so it lies nearer the top. One that does not fit
    // is passed over, as a smaller one below may still fit.
    std::ranges::sort(covered, std::greater(), &Texture::wantedTurn);
    for (Texture* topmost : covered) {
        if (held + topmost->getByteCount() > budget) continue;
        held += topmost->getByteCount();
        coming.push_back(topmost);
    }
    std::ranges::sort(coming, std::greater(), &Texture::getByteCount);
    for (Texture* largest : coming) largest->decoding = Decoding::begin(largest->encoded);
}

bool Texture::handOver(const DrawList& list, std::chrono::steady_clock::time_point until) {
    for (const DrawList::Batch& batch : list.getBatches()) {
        Texture* texture = batch.texture;
        if (!texture || !texture->isWaiting()) continue;
        // The clock is read between pictures, not inside prepareSurface(), so a call may end
        // somewhat after until.
        if (std::chrono::steady_clock::now() >= until) return false;
        if (texture->decoding && texture->decoding->isUnderWay() && !texture->decoding->waitUntil(until)) return false;
        texture->prepareSurface();
    }
    return true;
}

bool Texture::uploadOneAhead() {
    for (const auto& [name, texture] : cache()) {
        if (texture->decoding && texture->decoding->isFinished()) {
            // This takes the decoding out of the texture, so the next call does not find the same
            // one again.
            texture->prepareSurface();
            return true;
        }
    }
    return false;
}

std::size_t Texture::countBytes() {
    return liveBytes;
}

std::size_t Texture::getHeldBudget() {
    const float density = host().renderer ? host().renderer->getDensity() : 1;
    const Size window = host().windowSize * density;
    const float drawnInto = std::min(window.width * window.height, static_cast<float>(kMostDrawnPixels));
    // A window of 1000 by 500 pixels adds 4 * 500,000 bytes, for 19,000,000 in all; the cap on
    // drawnInto stops the growth at 25,294,400.
    return kScreenBudget + sizeof(Colour) * static_cast<std::size_t>(drawnInto);
}

std::size_t Texture::countHeldBytes() {
    std::size_t bytes = liveBytes;
    for (const auto& [name, texture] : cache()) bytes -= texture->isOnlyEncoded() ? texture->getByteCount() : 0;
    return bytes;
}

void Texture::render(const DrawList& list) {
    if (isEmpty()) {
        return;
    }
    // Nothing can be drawn into itself, so a picture that shows its former self gets a new surface.
    const bool showsItself = std::ranges::count(list.getBatches(), this, &DrawList::Batch::texture) > 0;
    // When the list shows this texture, the old surface stays in place while the new one is drawn
    // and is replaced only afterwards.
    auto target = surface && !showsItself ? std::move(surface) : host().renderer->makeTarget(width, height);
    if (target) {
        host().renderer->drawToTarget(*target, list);
    }
    surface = std::move(target);
    opaque = surface && list.isOpaque();
}

Image Texture::readImage() const {
    // The surface may lack the clear margins, so the whole picture comes from the file's bytes.
    if (!encoded.empty()) return decodePng(encoded);
    Image image = readRows(0, height);
    image.setPointSize(size);
    return image;
}

Image Texture::readRows(int firstRow, int rowCount) const {
    if (surface) return host().renderer->readTarget(*surface, firstRow, rowCount).toImage();
    // Without a surface, only the size is worked out: of 100 rows, 20 asked for from row 90 give
    // 10.
    return {width, std::clamp(rowCount, 0, height - std::clamp(firstRow, 0, height))};
}

Surface* Texture::prepareSurface() {
    if (!encoded.empty() && !surface) {
        // Finding the memory takes a while, which a worker can spend on decoding.
        surface = host().renderer->makeSurface(kept.width, kept.height);
        const auto job = decoding ? std::move(decoding) : std::make_shared<Decoding>(encoded);
        const bool readable = job->finish();
        if (readable && surface) {
            job->deliver([this](const Bitmap& band, int firstRow) { upload(band, firstRow); });
        } else {
            if (!readable) logBadPicture(file);
            // Without its bytes the texture no longer counts as waiting, so handOver() does not
            // try it again. It keeps its size but has nothing to show.
            encoded.clear();
            surface.reset();
            opaque = false;
        }
    } else if (!waitingImage.isEmpty()) {
        // Emptying waitingImage ends the wait even if no surface could be made.
        upload(Bitmap::from(std::exchange(waitingImage, {})));
    }
    return surface.get();
}

Rect Texture::getKeptPart() const {
    // In a picture of 200 by 100, a kept box at 50, 10 of 100 by 80 gives the origin 0.25, 0.1 and
    // the size 0.5, 0.8.
    const auto fraction = [](int part, int whole) { return static_cast<float>(part) / std::max(whole, 1); };
    return {{fraction(kept.left, width), fraction(kept.top, height)},
            {fraction(kept.width, width), fraction(kept.height, height)}};
}

void Texture::upload(const Bitmap& bitmap, int firstRow) {
    if (!surface) surface = host().renderer->makeSurface(kept.width, kept.height);
    if (surface) host().renderer->updateSurface(*surface, bitmap, firstRow);
    opaque = surface && bitmap.opaque;
}

}  // namespace engine

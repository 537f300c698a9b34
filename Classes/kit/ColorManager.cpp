/*
 * Fills a patch of one colour in a picture held in memory, then hands the result to the sprite as
 * a new texture. A touch gives one or five seeds, and a seed inside the picture and not on black
 * sets the colour to replace and spreads from there. Painted pixels carry a marking alpha until
 * the seeds are done; drawImageEnd() has to restore it before the texture is made.
 */
#include "kit/ColorManager.h"

#include <vector>

#include "graphics/Texture.h"
#include "kit/Brushes.h"

namespace bonbon {
namespace {

// A pixel with this alpha never matches again, so a fill ends even when it changes no colour.
constexpr Opacity kVisited = 254;

Colour withAlpha(Colour colour, Opacity alpha) {
    return {colour.r, colour.g, colour.b, alpha};
}

void addNeighbours(std::vector<DRAWCOLOR>& list, int x, int y) {
    list.insert(list.end(), {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}});
}

}  // namespace

void ColorManager::addColorImage(Sprite* target, const std::string& path) {
    image = Image::load(path);
    sprite = target;
}

void ColorManager::drawColor(Vec2 windowPoint, Colour colour) {
    fillAround(windowPoint, {{0, 0}}, colour);
}

void ColorManager::drawCircleColor(Vec2 windowPoint, Colour colour) {
    constexpr float kReach = 10;
    fillAround(windowPoint, {{0, 0}, {-kReach, 0}, {0, kReach}, {kReach, 0}, {0, -kReach}}, colour);
}

void ColorManager::fillAround(Vec2 windowPoint, std::initializer_list<Vec2> offsets, Colour colour) {
    if (!sprite) return;
    bool filled = false;
    for (const Vec2 offset : offsets) {
        const Vec2 seed = sprite->toLocal(windowPoint) + offset;
        const auto [x, y] = pixelOf(seed);
        // A seed in a patch that was just filled meets marked neighbours, whose alpha differs from
        // the opaque one sought, and spreads no further.
        if (!onClickColor(x, y)) continue;
        decodeDrawImage(seed, colour);
        filled = true;
    }
    if (!filled) return;
    drawImageEnd();
    sprite->setTexture(Texture::from(image));
}

bool ColorManager::onClickColor(int x, int y) {
    const Colour* pixel = findPixel(image, x, y);
    if (!pixel || withAlpha(*pixel, kOpaque) == kBlack) return false;
    clickColor = withAlpha(*pixel, kOpaque);
    return true;
}

void ColorManager::decodeDrawImage(Vec2 point, Colour colour) {
    const DRAWCOLOR start = pixelOf(point);
    std::vector<DRAWCOLOR> front;
    addNeighbours(front, start.x, start.y);
    while (!front.empty()) {
        // One wave is worked through while the next gathers in the emptied list, so a large patch
        // needs no deep recursion. The start pixel is painted when a painted neighbour leads back
        // to it.
        for (const auto [x, y] : std::exchange(front, {})) {
            if (drawImage(x, y, colour)) addNeighbours(front, x, y);
        }
    }
}

bool ColorManager::drawImage(int x, int y, Colour colour) {
    Colour* pixel = findPixel(image, x, y);
    // Alpha counts too: the colour sought is opaque, so half-transparent pixels stop the spread.
    if (!pixel || *pixel != clickColor) return false;
    *pixel = withAlpha(colour, kVisited);
    return true;
}

void ColorManager::drawImageEnd() {
    for (Colour& pixel : image.pixels()) {
        if (pixel.a == kVisited) pixel.a = kOpaque;
    }
}

DRAWCOLOR ColorManager::pixelOf(Vec2 point) const {
    // At density 2, the point (10, 20) becomes pixel (20, 40).
    return {wholePixel(point.x * image.getDensity()), wholePixel(point.y * image.getDensity())};
}

}  // namespace bonbon

/*
 * Lays a brush image onto a canvas of the same size, stamp by stamp. forEachRun() cuts the stamps
 * into horizontal runs that lie within the canvas, and the managers differ in what they do with a
 * run: a fixed mix, a mix that fades towards the rim, or a plain copy. Places count y from 1 at
 * the bottom, while image rows count from 0 at the top.
 */
#include "kit/Brushes.h"

#include <algorithm>
#include <cmath>

namespace bonbon {
namespace {

using engine::Colour;

bool sameSize(const Image& one, const Image& other) {
    return one.getWidth() == other.getWidth() && one.getHeight() == other.getHeight();
}

// The largest dx with dx^2 + dy^2 < radius^2, or -1 if there is none.
int halfChord(int radius, int dy) {
    // Radius 5 and dy 3 leave 15, so the answer is 3: 9 + 9 is below 25, but 16 + 9 is not. The -1
    // makes the run in forEachRun() empty.
    const int room = radius * radius - dy * dy - 1;
    return room < 0 ? -1 : static_cast<int>(std::sqrt(room));
}

}  // namespace

// Adding to the end of a deque leaves its elements where they are, so references handed out
// earlier stay valid as the cache grows.
Image& cachedImage(std::deque<DrawImageIcon>& cache, const std::string& path) {
    const auto known = std::ranges::find(cache, path, &DrawImageIcon::path);
    if (known != cache.end()) return known->image;
    cache.push_back({path, Image::load(path)});
    return cache.back().image;
}

Colour* findPixel(Image& image, int x, int y) {
    // In an image 100 high, y = 1 is row 99 and y = 100 is row 0. With y = 0 the row is 100, which
    // is outside and gives null.
    const int row = image.getHeight() - y;
    return image.contains(x, row) ? &image.at(x, row) : nullptr;
}

int wholePixel(float place) {
    constexpr float kFarOutside = 4 * Image::kLargestSide;
    // Converting a float that doesn't fit an int is undefined, so the place is limited first. For
    // a NaN, fmax() picks the other operand, which puts it far outside.
    return static_cast<int>(std::fmin(std::fmax(place, -kFarOutside), kFarOutside));
}

template <class Paint>
void DrawImageManager::forEachRun(Paint paint) {
    isDrawChange = false;
    // The test of the radius also protects drawCoverImage(), which divides by it.
    if (!canvas || !brush || !sameSize(*canvas, *brush) || radius < 1) return;

    for (const DrawRect& stamp : drawRects) {
        for (int y = std::max(stamp.bottom, 1); y <= std::min(stamp.top, canvas->getHeight()); ++y) {
            int left = std::max(stamp.left, 0);
            int right = std::min(stamp.right, canvas->getWidth() - 1);
            if (stamp.isCircle) {
                const int half = halfChord(radius, y - stamp.centreY);
                left = std::max(left, stamp.centreX - half);
                right = std::min(right, stamp.centreX + half);
            }
            if (left > right) continue;
            paint(stamp, left, y, right - left + 1);
            isDrawChange = true;
        }
    }
}

// There is no bounds check here, so callers must stay within the runs that forEachRun() has
// clipped.
const Colour& DrawImageManager::brushAt(int x, int y) const {
    return brush->pixels()[(brush->getHeight() - y) * brush->getWidth() + x];
}

void DrawImageManager::blend(int x, int y, float keep, float take) const {
    // The cast cuts off fractions. The two weights must add up to 1 at most, or the sum could
    // exceed a byte.
    const auto mix = [=](float old, float laid) { return static_cast<std::uint8_t>(keep * old + take * laid); };
    const Colour laid = brushAt(x, y);
    Colour& pixel = canvasAt(x, y);
    pixel = {mix(pixel.r, laid.r), mix(pixel.g, laid.g), mix(pixel.b, laid.b), mix(pixel.a, laid.a)};
}

void DrawClearManager::drawClearData() {
    forEachRun([this](const DrawRect&, int left, int y, int count) {
        for (int x = left; x < left + count; ++x) drawClearImage(x, y);
    });
}

void DrawClearManager::drawClearImage(int x, int y) const {
    // An old value of 100 under a brush value of 200 becomes 140, and further stamps bring it
    // closer to 200.
    blend(x, y, 0.6f, 0.4f);
}

void DrawCoverManager::drawCoverData() {
    forEachRun([this](const DrawRect& stamp, int left, int y, int count) {
        for (int x = left; x < left + count; ++x) drawCoverImage(stamp, x, y);
    });
}

void DrawCoverManager::drawCoverImage(const DrawRect& stamp, int x, int y) const {
    const int dx = x - stamp.centreX;
    const int dy = y - stamp.centreY;
    // With radius 10, a pixel 4 away has depth 6 and takes 0.6 of the brush. The centre takes all
    // of it, and the corners of a square stamp are held at 0 and stay as they were.
    const int depth = std::max(getRadius() - static_cast<int>(std::sqrt(dx * dx + dy * dy)), 0);
    const float weight = static_cast<float>(depth) / static_cast<float>(getRadius());
    blend(x, y, 1 - weight, weight);
}

void DrawCopyManager::drawCopyData() {
    forEachRun([this](const DrawRect&, int x, int y, int count) { drawCopyImage(x, y, count); });
}

void DrawCopyManager::drawCopyImage(int x, int y, int count) const {
    std::copy_n(&brushAt(x, y), count, &canvasAt(x, y));
}

float paintedPercent(const Image& bare, const Image& painted, const Image& brush) {
    constexpr engine::Opacity kFaintest = 10;
    if (!sameSize(bare, brush) || !sameSize(painted, brush)) return 0;

    int counted = 0;
    int matches = 0;
    for (std::size_t index = 0; index < brush.pixels().size(); ++index) {
        // Pixels that are faint in both the bare image and the brush are left out of the total.
        // The match below is exact, so a pixel that is only close to the brush doesn't count: 50
        // matches among 200 counted pixels give 25.
        if (std::max(bare.pixels()[index].a, brush.pixels()[index].a) < kFaintest) continue;
        ++counted;
        if (painted.pixels()[index] == brush.pixels()[index]) ++matches;
    }
    return counted == 0 ? 0 : static_cast<float>(matches) / static_cast<float>(counted) * 100;
}

}  // namespace bonbon

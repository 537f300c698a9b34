/*
 * Gathers textured quads and loose triangles into one vertex array, and into batches that each own
 * a run of it. addQuad and addTriangles ask batchFor for a batch before they append, because a new
 * batch takes its first vertex from the array's present size. For a texture that keeps only a part
 * of its picture, both trim the shape to that part and rescale its coordinates to it. pushClip and
 * popClip change the box that new batches carry and that addQuad tests against.
 */
#include "graphics/DrawList.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "graphics/Texture.h"
#include "host/Host.h"
#include "host/Renderer.h"

namespace engine {
namespace {

// Linear filtering looks at two texels each way; with many more than that to a pixel, thin lines come and go.
constexpr float kMostTexelsPerPixel = 2.3f;
constexpr int kMostHalvings = 3;

float squared(float value) {
    return value * value;
}

float squaredLength(Vec2 offset) {
    return squared(offset.x) + squared(offset.y);
}

// It goes by the side that is shrunk less, so that a picture squeezed flat keeps its detail.
int countHalvings(Size texels, Vec2 across, Vec2 up) {
    // Lengths are compared squared to spare a root. With 400 texels over 100 pixels on both sides,
    // 400 / 2.3 is 174, which is too fine, and 200 / 2.3 is 87, which is not, so the answer is one
    // halving.
    const auto isTooFine = [&] {
        return squared(texels.width / kMostTexelsPerPixel) > squaredLength(across) &&
               squared(texels.height / kMostTexelsPerPixel) > squaredLength(up);
    };
    int halvings = 0;
    for (; halvings < kMostHalvings && isTooFine(); ++halvings) {
        texels = texels / 2;
    }
    return halvings;
}

Rect overlap(const Rect& a, const Rect& b) {
    const Vec2 corner{std::max(a.left(), b.left()), std::max(a.bottom(), b.bottom())};
    // Boxes that lie apart give a size of zero, not a negative one: 0 to 10 and 20 to 30 give 10 -
    // 20 = -10, raised to 0.
    return {corner,
            {std::max(std::min(a.right(), b.right()) - corner.x, 0.0f),
             std::max(std::min(a.top(), b.top()) - corner.y, 0.0f)}};
}

// One coordinate outside the texture would cost the whole batch, and rounding is enough to put it there.
Vec2 withinTexture(Vec2 uv) {
    return {std::clamp(uv.x, 0.0f, 1.0f), std::clamp(uv.y, 0.0f, 1.0f)};
}

// A triangle cut to a box, at most seven corners.
using Polygon = std::vector<Vertex>;

Vertex between(const Vertex& from, const Vertex& to, float share) {
    const auto mix = [share](float a, float b) { return a + (b - a) * share; };
    const auto channel = [&](std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>(mix(a, b) + 0.5f); };
    return {{mix(from.position.x, to.position.x), mix(from.position.y, to.position.y)},
            {channel(from.colour.r, to.colour.r), channel(from.colour.g, to.colour.g),
             channel(from.colour.b, to.colour.b), channel(from.colour.a, to.colour.a)},
            {mix(from.uv.x, to.uv.x), mix(from.uv.y, to.uv.y)}};
}

// What of the triangle lies on the part, by its texture coordinates: the rest would only show the part's edge,
// stretched.
Polygon cutToPart(std::span<const Vertex, 3> triangle, const Rect& part) {
    Polygon shape(triangle.begin(), triangle.end());
    // How far a corner lies inside each of the part's four sides.
    const std::array<float (*)(const Vertex&, const Rect&), 4> insideBy{
        [](const Vertex& corner, const Rect& box) { return corner.uv.x - box.left(); },
        [](const Vertex& corner, const Rect& box) { return box.right() - corner.uv.x; },
        [](const Vertex& corner, const Rect& box) { return corner.uv.y - box.bottom(); },
        [](const Vertex& corner, const Rect& box) { return box.top() - corner.uv.y; }};
    // Each pass cuts the shape by one side and hands the result to the next. A convex shape gains
    // at most one corner a pass, hence 3 + 4 = 7, and an empty one stays empty.
    for (const auto& inside : insideBy) {
        Polygon cut;
        for (std::size_t corner = 0; corner < shape.size(); ++corner) {
            const Vertex& from = shape[corner];
            const Vertex& to = shape[(corner + 1) % shape.size()];
            const float fromInside = inside(from, part);
            const float toInside = inside(to, part);
            // A corner right on the side counts as inside and is kept here, while the strict signs
            // below leave it out, so it is not added twice.
            if (fromInside >= 0) cut.push_back(from);
            if ((fromInside > 0 && toInside < 0) || (fromInside < 0 && toInside > 0)) {
                // With 0.3 inside and 0.1 outside, the cut falls at 0.3 / (0.3 + 0.1) = 0.75 of
                // the way. The signs differ, so the divisor is never zero.
                cut.push_back(between(from, to, fromInside / (fromInside - toInside)));
            }
        }
        shape = std::move(cut);
    }
    return shape;
}

}  // namespace

Colour premultiply(Colour colour, float alpha) {
    // The colour's own alpha and the given one both weaken every channel; at a strength of 0.5 a
    // channel of 200 becomes 100. The clamp keeps an alpha above 1 from overflowing a byte.
    const float strength = std::clamp(alpha, 0.0f, 1.0f) * colour.a * (1.0f / kOpaque);
    const auto scaled = [strength](float channel) { return static_cast<std::uint8_t>(channel * strength + 0.5f); };
    return {scaled(colour.r), scaled(colour.g), scaled(colour.b), scaled(kOpaque)};
}

DrawList::DrawList() {
    clear();
}

DrawList::DrawList(const Rect& view, float density) : view(view), density(density) {}

void DrawList::clear() {
    view = {{0, 0}, host().windowSize};
    density = host().renderer ? host().renderer->getDensity() : 1;
    clips.clear();
    batches.clear();
    vertices.clear();
    opaque = false;
}

void DrawList::addQuad(Texture& texture, const Transform& toWindow, const Rect& wholeBox, Colour tint,
                       const Rect& wholePart, Blend blend) {
    // Of a picture that keeps only a part of itself, what lies outside that part is clear and need not be drawn.
    Rect box = wholeBox;
    Rect part = wholePart;
    if (!texture.keepsAll()) {
        const Rect kept = texture.getKeptPart();
        const Rect shown = overlap(wholePart, kept);
        if (shown.size.isEmpty()) return;
        // Box units for one unit of texture coordinate. If a 100 by 100 box at the origin shows
        // the whole picture and the kept part starts at (0.25, 0.5) with size 0.5 by 0.5, the box
        // shrinks to 50 by 50 at (25, 0) and the part becomes the whole of what is kept.
        const Vec2 scale{wholeBox.size.width / wholePart.size.width, wholeBox.size.height / wholePart.size.height};
        // Texture coordinates run down, and the box's run up.
        box = {{wholeBox.left() + (shown.left() - wholePart.left()) * scale.x,
                wholeBox.bottom() + (wholePart.top() - shown.top()) * scale.y},
               {shown.size.width * scale.x, shown.size.height * scale.y}};
        part = {{(shown.left() - kept.left()) / kept.size.width, (shown.bottom() - kept.bottom()) / kept.size.height},
                {shown.size.width / kept.size.width, shown.size.height / kept.size.height}};
    }

    const Vec2 corner = toWindow.apply(box.origin);
    const Vec2 across = toWindow.xAxis * box.size.width;
    const Vec2 up = toWindow.yAxis * box.size.height;
    // The upright box around a quad that may be turned or mirrored: across (30, 0) and up (10, 20)
    // need 40 by 20.
    const Size extent{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
    const Rect bounds{corner + (across + up) / 2 - extent.centre(), extent};
    // This test stands before batchFor, so that a quad that would not show starts no batch and
    // does not mark its texture as wanted.
    if (tint == kClear || texture.isEmpty() || extent.isEmpty() || !bounds.intersects(visibleBox())) {
        return;
    }

    // A backdrop that fills the view hides all that came before it.
    const bool upright = across.y == 0 && up.x == 0;
    // Only an upright quad fills its bounds; a turned one could have the whole view within them
    // and still leave gaps. A clip could cut the backdrop short, so there must be none.
    if (texture.isOpaque() && tint.a == kOpaque && blend == Blend::Normal && upright && clips.empty() &&
        bounds.contains(view.origin) && bounds.contains({view.right(), view.top()})) {
        batches.clear();
        vertices.clear();
        opaque = true;
    }

    // The part is by now a share of what is kept, so a picture 1000 texels wide that keeps half
    // its width counts 1 * 0.5 * 1000 = 500.
    const Size texels{part.size.width * texture.getKeptPart().size.width * texture.getWidth(),
                      part.size.height * texture.getKeptPart().size.height * texture.getHeight()};
    Batch& batch = batchFor(&texture, blend, countHalvings(texels, across * density, up * density));
    batch.translucent |= tint.a != kOpaque;
    batch.vertexCount += kQuadCorners;

    const Vec2 first = withinTexture(part.origin);
    const Vec2 last = withinTexture({part.right(), part.top()});
    const std::array<Vertex, kQuadCorners> quad{{{corner, tint, {first.x, last.y}},
                                                 {corner + across, tint, last},
                                                 {corner + across + up, tint, {last.x, first.y}},
                                                 {corner + up, tint, first}}};
    vertices.insert(vertices.end(), quad.begin(), quad.end());
}

void DrawList::addTriangles(Texture* texture, std::span<const Vertex> corners, Blend blend) {
    const Rect kept = texture ? texture->getKeptPart() : kWholeTexture;
    const auto toKept = [&](Vec2 uv) {
        return withinTexture({(uv.x - kept.left()) / kept.size.width, (uv.y - kept.bottom()) / kept.size.height});
    };
    // A fan, each triangle drawn as a quad whose last two corners are one.
    const auto addFan = [&](std::span<const Vertex> shape) {
        for (std::size_t third = 2; third < shape.size(); ++third) {
            Batch& batch = batchFor(texture, blend, 0);
            batch.vertexCount += kQuadCorners;
            for (const Vertex& corner : {shape[0], shape[third - 1], shape[third], shape[third]}) {
                batch.translucent |= corner.colour.a != kOpaque;
                vertices.push_back({corner.position, corner.colour, toKept(corner.uv)});
            }
        }
    };
    // One or two corners left over at the end are ignored.
    for (; corners.size() >= 3; corners = corners.subspan(3)) {
        if (texture && !texture->keepsAll()) {
            addFan(cutToPart(corners.first<3>(), kept));
        } else {
            addFan(corners.first(3));
        }
    }
}

void DrawList::pushClip(const Rect& windowBox) {
    clips.push_back(overlap(visibleBox(), windowBox));
    clipChanged = true;
}

void DrawList::popClip() {
    // Needs a pushClip still open, as pop_back on an empty vector is undefined.
    clips.pop_back();
    clipChanged = true;
}

DrawList::Batch& DrawList::batchFor(Texture* texture, Blend blend, int halvings) {
    // Only the last batch may be joined, or the drawing order would change: textures A, B, A make
    // three batches. A changed clip breaks the run even when all else matches.
    if (clipChanged || batches.empty() || batches.back().texture != texture || batches.back().blend != blend ||
        batches.back().halvings != halvings) {
        if (texture) texture->markWanted();
        batches.push_back({.texture = texture,
                           .blend = blend,
                           .halvings = halvings,
                           .clip = clips.empty() ? std::nullopt : std::optional(clips.back()),
                           .firstVertex = static_cast<int>(vertices.size())});
        clipChanged = false;
    }
    return batches.back();
}

}  // namespace engine

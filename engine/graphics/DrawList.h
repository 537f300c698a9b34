#pragma once

#include <span>

#include "core/Colour.h"
#include "core/Geometry.h"

namespace engine {

class Texture;

enum class Blend { Normal, Additive };

// The whole of a texture. Texture coordinates run from 0 to 1, and like an image's rows they start at the top.
inline constexpr Rect kWholeTexture{{0, 0}, {1, 1}};

struct Vertex {
    Vec2 position;
    Colour colour;  // premultiplied
    Vec2 uv;
};

// A colour at a strength from 0 to 1, as a vertex wants it.
Colour premultiply(Colour colour, float alpha);

// One picture's triangles in drawing order, in batches that share a texture, a blend and a clip.
class DrawList {
public:
    // `box` is mapped by `toWindow` and filled with the `part` of the texture, tinted by a premultiplied colour.
    void addQuad(Texture& texture, const Transform& toWindow, const Rect& box, Colour tint,
                 const Rect& part = kWholeTexture, Blend blend = Blend::Normal);
    // Three vertices a triangle, in window points; plain colour without a texture.
    void addTriangles(Texture* texture, std::span<const Vertex> vertices, Blend blend = Blend::Normal);

    // Clips nest.
    void pushClip(const Rect& windowBox);
    void popClip();

    void clear();
};

}  // namespace engine

#pragma once

#include <optional>
#include <span>
#include <vector>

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

// One picture's triangles in drawing order, in batches that share a texture, a blend and a clip. It does not keep its
// textures alive, so it is drawn in the frame that built it.
class DrawList {
public:
    static constexpr int kQuadCorners = 4;

    // Quads of four vertices, anticlockwise, that are drawn alike. A triangle is a quad whose last corner is doubled.
    struct Batch {
        Texture* texture = nullptr;
        Blend blend = Blend::Normal;
        int halvings = 0;  // how often to halve the texture first, so that it does not shimmer when shown small
        std::optional<Rect> clip;
        bool translucent = false;  // some vertex is
        int firstVertex = 0;
        int vertexCount = 0;
    };

    // A picture of the window.
    DrawList();
    // A picture of the `view`, a box in window points, at `density` pixels a point.
    DrawList(const Rect& view, float density);

    // `box` is mapped by `toWindow` and filled with the `part` of the texture, tinted by a premultiplied colour.
    void addQuad(Texture& texture, const Transform& toWindow, const Rect& box, Colour tint,
                 const Rect& part = kWholeTexture, Blend blend = Blend::Normal);
    // Three vertices a triangle, in window points; plain colour without a texture.
    void addTriangles(Texture* texture, std::span<const Vertex> corners, Blend blend = Blend::Normal);

    // Clips nest.
    void pushClip(const Rect& windowBox);
    void popClip();

    // Starts a new picture of the window.
    void clear();

    const Rect& getView() const { return view; }
    float getDensity() const { return density; }
    std::span<const Batch> getBatches() const { return batches; }
    std::span<const Vertex> getVertices() const { return vertices; }
    // Whether a backdrop fills the view, so that nothing shows through the picture.
    bool isOpaque() const { return opaque; }

private:
    Batch& batchFor(Texture* texture, Blend blend, int halvings);
    const Rect& visibleBox() const { return clips.empty() ? view : clips.back(); }

    Rect view;
    float density = 1;
    std::vector<Rect> clips;
    bool clipChanged = false;
    bool opaque = false;
    std::vector<Batch> batches;
    std::vector<Vertex> vertices;
};

}  // namespace engine

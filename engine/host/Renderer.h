#pragma once

#include <memory>

namespace engine {

class DrawList;
class Image;
struct Bitmap;

// Pixels in the renderer's keeping. It may outlive the renderer.
class Surface {
public:
    virtual ~Surface() = default;
};

// Draws lists of triangles into the window and into surfaces. A surface that cannot be made is logged and is null.
class Renderer {
public:
    virtual ~Renderer() = default;

    // Pixels a point in the window.
    virtual float getDensity() const = 0;
    // On black. The platform shows the picture afterwards.
    virtual void drawToWindow(const DrawList& list) = 0;
    // What was last drawn into the window.
    virtual Image readWindow() = 0;

    // A surface to fill from bitmaps.
    virtual std::unique_ptr<Surface> makeSurface(int width, int height) = 0;
    // The bitmap is as wide as the surface, and fills it from that row down.
    virtual void updateSurface(Surface& surface, const Bitmap& bitmap, int firstRow) = 0;

    // A surface to draw into.
    virtual std::unique_ptr<Surface> makeTarget(int width, int height) = 0;
    // Clears the target and fills it with the list's view.
    virtual void drawToTarget(Surface& target, const DrawList& list) = 0;
    // Those of its rows that there are, from the first asked for.
    virtual Bitmap readTarget(Surface& target, int firstRow, int rowCount) = 0;
};

}  // namespace engine

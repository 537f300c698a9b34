#pragma once

#include <deque>
#include <string>
#include <vector>

#include "graphics/Image.h"

// The pixel brushes. They lay stamps of a brush picture, which shows the finished look, on a canvas of the same size.
// All of it is in the canvas's pixels: x counts from 0 at the left, and y from 1 at the bottom row.
namespace bonbon {

using engine::Image;

enum class DRAWTYPE {
    Copy,   // takes the brush's pixels
    Cover,  // the same, fading out towards the stamp's edge
    Clear,  // goes part of the way to them
};

// One stamp. Its bounds belong to it; a circle takes only the pixels nearer to its centre than the radius.
struct DrawRect {
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
    int centreX = 0;
    int centreY = 0;
    bool isCircle = false;
};

struct DrawImageIcon {
    std::string path;
    Image image;
};

// The picture of that path, which is loaded into the cache the first time.
Image& cachedImage(std::deque<DrawImageIcon>& cache, const std::string& path);
// Null outside the picture.
engine::Colour* findPixel(Image& image, int x, int y);
// Cuts off the fraction. A place far outside any picture, as on a sprite that is scaled to nothing, stays outside.
int wholePixel(float place);

// The painter's pictures and settings, and the walk over its stamps.
class DrawImageManager {
public:
    // The canvas, and the brush, of that path: loaded once, and then kept at the same address.
    Image& getInitImageIcon(const std::string& path) { return cachedImage(initImageIcons, path); }
    Image& getDrawImageIcon(const std::string& path) { return cachedImage(drawImageIcons, path); }

    Image* getInitImage() const { return canvas; }
    void setInitImage(Image* image) { canvas = image; }
    const Image* getDrawImage() const { return brush; }
    void setDrawImage(const Image* image) { brush = image; }
    // Whether the way from one point of a stroke to the next is filled.
    bool getIsAuto() const { return isAuto; }
    void setIsAuto(bool value) { isAuto = value; }
    int getRadius() const { return radius; }
    void setRadius(int pixels) { radius = pixels; }
    DRAWTYPE getDrawType() const { return drawType; }
    void setDrawType(DRAWTYPE type) { drawType = type; }
    // The steps since the canvas was last shown.
    int getDrawLockNum() const { return drawLockNum; }
    void setDrawLockNum(int steps) { drawLockNum = steps; }

protected:
    // Calls paint(stamp, x, y, count) for every run of pixels along a row that a stamp has on the canvas.
    template <class Paint>
    void forEachRun(Paint paint);
    engine::Colour& canvasAt(int x, int y) const { return canvas->at(x, canvas->getHeight() - y); }
    const engine::Colour& brushAt(int x, int y) const;
    // Each channel becomes keep x canvas + take x brush.
    void blend(int x, int y, float keep, float take) const;

    std::vector<DrawRect> drawRects;
    std::deque<DrawImageIcon> initImageIcons;
    // Whether the last pass wrote a pixel.
    bool isDrawChange = false;

private:
    std::deque<DrawImageIcon> drawImageIcons;
    Image* canvas = nullptr;
    const Image* brush = nullptr;
    bool isAuto = false;
    int radius = 0;
    DRAWTYPE drawType = DRAWTYPE::Copy;
    int drawLockNum = 0;
};

// The three passes, each over all the stamps.

class DrawClearManager : public DrawImageManager {
protected:
    void drawClearData();
    void drawClearImage(int x, int y) const;
};

class DrawCoverManager : public DrawClearManager {
protected:
    void drawCoverData();
    void drawCoverImage(const DrawRect& stamp, int x, int y) const;
};

class DrawCopyManager : public DrawCoverManager {
protected:
    void drawCopyData();
    void drawCopyImage(int x, int y, int count) const;
};

// How much of what shows in the bare canvas or in the brush the painted canvas has taken from the brush, from 0 to 100.
float paintedPercent(const Image& bare, const Image& painted, const Image& brush);

}  // namespace bonbon

#pragma once

#include <string>

#include "Game.h"
#include "core/Singleton.h"
#include "graphics/Image.h"

namespace bonbon {

// A pixel that a fill has yet to try.
struct DRAWCOLOR {
    int x = 0;
    int y = 0;
};

// The colouring book: it fills the solid patch of one colour under the finger. Black is outline and starts no fill.
// Whole-number places are pixels, counted as in Brushes.h; the alpha of a colour that is handed in is ignored.
class ColorManager : public Singleton<ColorManager> {
public:
    // Starts afresh on that picture, which the sprite shows from the first fill on.
    void addColorImage(Sprite* target, const std::string& path);

    void drawColor(Vec2 windowPoint, Colour colour);
    // Also fills from four points around the finger, so a touch on a border fills both sides.
    void drawCircleColor(Vec2 windowPoint, Colour colour);

    // ---- The steps of a fill.

    // Takes the pixel's colour as the one to replace, unless it is black or outside.
    bool onClickColor(int x, int y);
    // Spreads from a point of the sprite.
    void decodeDrawImage(Vec2 point, Colour colour);
    // Paints and marks the pixel, if it is one to replace.
    bool drawImage(int x, int y, Colour colour);
    // Takes the marks away.
    void drawImageEnd();

private:
    void fillAround(Vec2 windowPoint, std::initializer_list<Vec2> offsets, Colour colour);
    DRAWCOLOR pixelOf(Vec2 point) const;

    Image image;
    Handle<Sprite> sprite;
    Colour clickColor = kBlack;
};

}  // namespace bonbon

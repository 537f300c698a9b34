/*
 * Paints on a small canvas and checks the outcome pixel by pixel. stroke drives the painter with a
 * start and then a move, and rows and pixelAt read the painter's copy of the canvas back. Window
 * heights grow upwards while image rows count from the top, so on the canvas of 14 by 8 a point at
 * height y is in row 8 - y.
 */
#include "GameHelper.h"
#include "graphics/Texture.h"
#include "kit/DrawManager.h"
#include "support/EngineTest.h"

namespace bonbon {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

constexpr Colour kBare{100, 0, 255, 50};
constexpr Colour kPaint{200, 255, 0, 255};

// A small canvas whose corner is on the window's, so that a window point is a point of the canvas.
class Brush : public EngineTest {
protected:
    Brush() { sprite->setAnchor({}); }

    static std::string save(const std::string& name, const Image& image) {
        const std::string path = makeFile(name, "");
        EXPECT_TRUE(image.savePng(path));
        return path;
    }

    void stroke(Vec2 from, Vec2 to, DRAWTYPE type, int radius, bool fillWay) {
        painter().onDrawBegan(from);
        painter().drawImage(sprite.get(), to, canvas, brush, type, radius, fillWay);
    }
    void dab(Vec2 point, int radius, DRAWTYPE type = DRAWTYPE::Copy) { stroke(point, point, type, radius, false); }

    Image& pixels() const { return painter().getInitImageIcon(canvas); }
    // y runs from 1 to the height here: 8 is row 0 and 1 is row 7, while 0 would be past the last
    // row.
    Colour pixelAt(int x, int y) const { return pixels().at(x, pixels().getHeight() - y); }
    // Top row first: '.' is bare, '#' the brush's colour and '+' a blend.
    Texts rows() const {
        Texts all(pixels().getHeight());
        int index = 0;
        for (const Colour pixel : pixels().pixels()) {
            // The index divided by the width is the row: pixel 14 is the first of row 1.
            all[index++ / pixels().getWidth()] += pixel == kBare ? '.' : pixel == kPaint ? '#' : '+';
        }
        return all;
    }

    // Declared before the sprite, whose initializer reads it.
    std::string canvas = save("canvas.png", Image(14, 8, kBare));
    std::string brush = save("brush.png", Image(14, 8, kPaint));
    Handle<Sprite> sprite = scene().add<Sprite>(canvas);
};

// clang-format off
TEST_F(Brush, DabsAreRoundAndStopAtEveryEdge) {
    // The fractions are dropped, so the centre is column 6 and row 3. A pixel is painted when it
    // is nearer than the radius: the corner two across and two up is 2.83 away and counts, the one
    // 3 straight across does not.
    dab({6.9f, 5.9f}, 3);
    dab({14, 8}, 2);
    dab({0, 0}, 2);
    EXPECT_THAT(rows(), ElementsAre(".............#",
                                    "....#####....#",
                                    "....#####.....",
                                    "....#####.....",
                                    "....#####.....",
                                    "....#####.....",
                                    "..............",
                                    "##............"));
}

TEST_F(Brush, TheWayIsFilledWithBarsAcrossTheStroke) {
    // A flat stroke gets upright bars of three pixels, one for each column from 1 to 4, and the
    // steep one below gets level bars, one for each row.
    stroke({4, 3}, {1, 2}, DRAWTYPE::Clear, 1, true);
    stroke({9, 2}, {11, 6}, DRAWTYPE::Clear, 1, true);
    EXPECT_THAT(rows(), ElementsAre("..............",
                                    "..............",
                                    "..........+++.",
                                    ".........+++..",
                                    "....+....+++..",
                                    ".++++...+++...",
                                    ".++++...+++...",
                                    ".+++.........."));
}

TEST_F(Brush, ACopyBarReachesFivePointsAlongTheStroke) {
    // The bar runs 5 on from both ends, from column 1 to 12. The stroke without length gets an
    // upright bar that goes from row 0 down to row 5 and fills column 0 as well.
    stroke({6, 4}, {7, 4}, DRAWTYPE::Copy, 1, true);
    stroke({0, 8}, {0, 8}, DRAWTYPE::Copy, 1, true);
    EXPECT_THAT(rows(), ElementsAre("##............",
                                    "##............",
                                    "##............",
                                    "#############.",
                                    "#############.",
                                    "#############.",
                                    "..............",
                                    ".............."));
}

TEST_F(Brush, PointsAndRadiusScaleWithADenseCanvasAndItsSprite) {
    pixels().setPointSize({7, 4});
    sprite->setPosition({100, 100});
    sprite->setScale(10);
    // The offset of 50 and 20 is 5 and 2 points at scale 10, and 10 and 4 pixels at two pixels a
    // point. The radius becomes 2 pixels.
    dab({150, 120}, 1);
    EXPECT_THAT(rows(), ElementsAre("..............",
                                    "..............",
                                    "..............",
                                    ".........###..",
                                    ".........###..",
                                    ".........###..",
                                    "..............",
                                    ".............."));
}
// clang-format on

TEST_F(Brush, BlendsGoPartOfTheWayOnceForEachStamp) {
    dab({4, 4}, 4, DRAWTYPE::Cover);
    EXPECT_EQ(pixelAt(4, 4), kPaint);
    // The distance of 1.41 is cut to 1, so the blend is 1 - 1/4 and red goes from 100 to 175. At
    // distance 3 it is a quarter.
    EXPECT_EQ(pixelAt(5, 5), (Colour{175, 191, 63, 203}));
    EXPECT_EQ(pixelAt(7, 4), (Colour{125, 63, 191, 101}));
    EXPECT_EQ(pixelAt(8, 4), kBare);

    stroke({11, 4}, {11, 4}, DRAWTYPE::Clear, 1, true);
    EXPECT_EQ(pixelAt(12, 4), (Colour{140, 102, 153, 132}));
    // Each stamp goes 0.4 of the way that is left: red goes from 100 to 140 and then to 164.
    EXPECT_EQ(pixelAt(11, 4), (Colour{164, 163, 91, 181})) << "under both the circle and the bar";
}

TEST_F(Brush, TheSpriteShowsThePaintOnTheThirdStepOrTheNextThatPaints) {
    constexpr Vec2 kOn{4, 4};
    constexpr Vec2 kOff{90, 90};
    std::string shown;
    // The sixth step would be due but paints nothing, so the eighth shows the paint instead.
    for (const Vec2 point : {kOn, kOn, kOn, kOn, kOn, kOff, kOff, kOn, kOn}) {
        const auto before = sprite->getTexture();
        dab(point, 3);
        shown += sprite->getTexture() == before ? '.' : '#';
    }
    EXPECT_EQ(shown, "..#....#.");

    const Image window = headless.screenshot();
    EXPECT_EQ(window.at(4, window.getHeight() - 4), kPaint);
}

TEST_F(Brush, UnusableBrushesPaintNothing) {
    const Texts bare = rows();
    for (const int radius : {0, -3}) stroke({2, 2}, {9, 5}, DRAWTYPE::Cover, radius, true);
    sprite->setScale(0);
    stroke({2, 2}, {9, 5}, DRAWTYPE::Copy, 3, true);
    sprite->setScale(1);
    // The turned brush has as many pixels as the canvas, but not its sides.
    for (const std::string& unfit : {std::string("no_brush.png"), save("small.png", Image(3, 3, kPaint)),
                                     save("turned.png", Image(8, 14, kPaint))}) {
        brush = unfit;
        stroke({2, 2}, {9, 5}, DRAWTYPE::Copy, 3, true);
        EXPECT_EQ(GameHelper::getDrawColorPercent(canvas, brush), 0);
    }
    EXPECT_EQ(rows(), bare);
    // Only the missing file is reported, and once, though it is asked for twice.
    EXPECT_THAT(takeBadFiles(), SizeIs(1));
}

TEST_F(Brush, CoverageCountsWhatShowsAndClearingTakesItBack) {
    Image halfClear(4, 2, {0, 0, 0, 9});
    canvas = save("faint.png", halfClear);
    EXPECT_EQ(GameHelper::getDrawColorPercent(canvas, canvas), 0) << "no pixel counts";

    for (int column = 0; column < 4; ++column) halfClear.at(column, 0) = kPaint;
    brush = save("top-row.png", halfClear);
    dab({1, 2}, 1);
    // One painted pixel out of the four that count in the brush; the faint bottom row, with an
    // alpha of 9, is left out.
    EXPECT_EQ(GameHelper::getDrawColorPercent(canvas, brush), 25);
    painter().drawImageAll(canvas, brush);
    EXPECT_EQ(GameHelper::getDrawColorPercent(canvas, brush), 100);
    painter().clearDrawImage(canvas);
    EXPECT_EQ(GameHelper::getDrawColorPercent(canvas, brush), 0);
}

}  // namespace
}  // namespace bonbon

/*
 * Tests three painting tools by looking at pixels: filling areas of a page, biting holes in
 * pictures and drawing lines on a sheet. The tools are shared instances that keep their pictures
 * or sheets between calls, so the order of the touches within a test matters. Touches use points
 * counted from the bottom, while screenshots count rows from the top, hence the subtractions from
 * the window height.
 */
#include <map>

#include "kit/ColorManager.h"
#include "kit/DrawLineManager.h"
#include "kit/EatManager.h"
#include "support/WidgetTest.h"

namespace bonbon {
namespace {

using testing::ElementsAre;

constexpr Colour kRed{255, 0, 0};
constexpr Colour kBlue{0, 0, 255};

// A page of 6 x 4 squares, each 10 points and 20 pixels across, with its corner at (100, 100).
class Colouring : public WidgetTest {
protected:
    Colouring() {
        const Texts rows = {"..#...", ".#.#..", "#..#bb", ".##.bb"};
        Image image(120, 80);
        image.setPointSize({60, 40});
        for (int row = 0; row < 80; ++row) {
            for (int column = 0; column < 120; ++column) image.at(column, row) = inks.at(rows[row / 20][column / 20]);
        }
        // The empty file only provides a path, which savePng then fills.
        const std::string file = makeFile("page.png", "");
        EXPECT_TRUE(image.savePng(file));

        book.addColorImage(&addPicture(screen, file, {130, 120}), file);
    }

    // Samples the centre of each square; a colour outside inks stays '?'. Square 8 is column 2 of
    // row 1, read at x 125 and 125 above the bottom, the very point the first test touches.
    Texts shown() {
        const Image window = headless.screenshot();
        Texts rows(4, "??????");
        for (int square = 0; square < 24; ++square) {
            const Colour seen = window.at(105 + square % 6 * 10, window.getHeight() - 135 + square / 6 * 10);
            for (const auto& [letter, ink] : inks) {
                if (ink == seen) rows[square / 6][square % 6] = letter;
            }
        }
        return rows;
    }

    const std::map<char, Colour> inks = {{'.', kWhite}, {'#', kBlack}, {'r', kRed}, {'b', kBlue}};
    ColorManager& book = ColorManager::getInstance();
};

TEST_F(Colouring, AFillStopsAtOutlinesOtherColoursAndThePagesEdges) {
    // White on white must finish without a change and leave the area free to take red next.
    book.drawColor({125, 125}, kWhite);
    book.drawColor({125, 125}, kRed);
    EXPECT_THAT(shown(), ElementsAre("..#...", ".#r#..", "#rr#bb", ".##.bb"));
    // An outline square, a point left of the page and one too far out to fit an int: none may
    // paint.
    for (const Vec2 nowhere : {Vec2{105, 115}, {95, 135}, {1e30f, 0}}) book.drawColor(nowhere, kRed);
    book.drawColor({155, 135}, kRed);
    EXPECT_THAT(shown(), ElementsAre("..#rrr", ".#r#rr", "#rr#bb", ".##.bb"));
}

TEST_F(Colouring, AWideTouchOnABorderFillsBothSides) {
    // Two points above the line between white and blue, so the circle reaches into both areas.
    book.drawCircleColor({152, 122}, kRed);
    EXPECT_THAT(shown(), ElementsAre("..#rrr", ".#.#rr", "#..#rr", ".##.rr"));
}

TEST_F(WidgetTest, BitesAreRoundAndSharedUntilTheyAreCleared) {
    const std::string file = "esw_1/hua/esw_huaye5.png";
    EatManager& mouth = EatManager::getInstance();
    Sprite& first = addPicture(screen, file, {280, 340});
    Sprite& second = addPicture(screen, file, {780, 340});
    second.setScale(0.7f);
    const auto isEaten = [&](Vec2 point) {
        Image& picture = mouth.getInitImageIcon(file);
        const Vec2 pixel = point * picture.getDensity();
        return *findPixel(picture, wholePixel(pixel.x), wholePixel(pixel.y)) == kClear;
    };

    mouth.onClick({first.toWindow({440, 420})}, 60, &first);
    mouth.onClick({first.toWindow({490, 340})}, 60, &first);
    mouth.onClick({second.toWindow({200, 200})}, 40, &second);
    // The centre is just off the picture's left edge, so only part of the bite lands on it.
    mouth.onClick({second.toWindow({-5, 5})}, 40, &second);
    shootOnMeadow("bites");
    // The radius of 40 counts in the picture's own points despite the 0.7 scale: 38 from the
    // centre (200, 200) is eaten, 42 is not. (230, 230) is 42.4 away, which a square bite would
    // have taken.
    for (const Vec2 point : {Vec2{440, 420}, {490, 340}, {238, 200}, {200, 162}}) EXPECT_TRUE(isEaten(point)) << point;
    for (const Vec2 point : {Vec2{242, 200}, {230, 230}}) EXPECT_FALSE(isEaten(point)) << point;
    const Image window = headless.screenshot();
    // The bitten spot has the colour of the bare corner, so the hole is seen on screen and not
    // just in the stored picture.
    EXPECT_EQ(window.at(440, 680 - 492), window.at(5, 5));

    mouth.clearDrawImage(file);
    EXPECT_FALSE(isEaten({440, 420}));
}

TEST_F(WidgetTest, ALineFollowsTheFingerUntilItsSheetIsRemoved) {
    DrawLineManager& crayon = DrawLineManager::getInstance();
    const auto isRed = [&](int x, int y) { return headless.screenshot().at(x, 680 - y) == kRed; };
    crayon.removeDraw();
    crayon.addDraw(addBox(screen, "paper", {300, 300}));
    crayon.onDrawBegin({200, 200});
    crayon.onDrawMove({400, 200}, 12, kRed);
    crayon.onDrawMove({400, 400}, 4, kRed);
    // Width 12 reaches 6 to each side, so 4 above the line is red; width 4 reaches only 2, so 4 to
    // the side stays clear.
    EXPECT_TRUE(isRed(300, 204));
    EXPECT_TRUE(isRed(400, 300));
    EXPECT_FALSE(isRed(404, 300));
    crayon.removeDraw();
    EXPECT_FALSE(isRed(300, 204));
}

}  // namespace
}  // namespace bonbon

/*
 * Checks what is really drawn, by reading pixels back from a small window, from captures and from
 * saved pictures. Most tests build a scene of plain blocks and probe single points just inside and
 * just outside an edge; others fill a draw list by hand and send it straight to the renderer.
 * Points count from the bottom left while image rows count from the top, and at() turns one into
 * the other. Some tests also count batches, texture bytes or heap bytes, since drawing too much or
 * keeping too much does not show in a picture.
 */
#include <array>
#include <cstdlib>
#include <functional>
#include <limits>

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer brings its own allocator, so the count is asked of that instead of the C
// library.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

#include "graphics/Codecs.h"
#include "graphics/Decoding.h"
#include "graphics/DrawList.h"
#include "graphics/DrawNode.h"
#include "graphics/MotionStreak.h"
#include "graphics/PendingPng.h"
#include "graphics/RenderTexture.h"
#include "graphics/Texture.h"
#include "graphics/TileFadeLayer.h"
#include "host/Host.h"
#include "host/Renderer.h"
#include "io/Files.h"
#include "support/EngineTest.h"
#include "ui/BitmapLabel.h"

namespace engine {
namespace {

constexpr Size kWindow{160, 80};
constexpr Colour kRed{255, 0, 0};
constexpr Colour kGreen{0, 255, 0};
constexpr Colour kBlue{0, 0, 255};

// Allows each channel to be off by 3, for rounding in blending and scaling. The channels widen to
// int before they are subtracted, so a negative difference reaches abs() intact.
MATCHER_P(IsAbout, colour, "") {
    return std::max({std::abs(arg.r - colour.r), std::abs(arg.g - colour.g), std::abs(arg.b - colour.b),
                     std::abs(arg.a - colour.a)}) <= 3;
}

// The pixel above and to the right of a window point.
Colour at(const Image& image, int x, int y) {
    // In a window 80 high, y 29 is row 50 from the top.
    return image.at(x, image.getHeight() - 1 - y);
}

// What the heap has handed out and not had back.
std::size_t allocatedBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

// The box is given by its bottom left corner, while a sprite is placed by its centre.
Sprite& addBlock(Node& parent, const Rect& box, Colour colour) {
    Sprite& block = parent.add<Sprite>(Texture::from(Image(box.size.width, box.size.height, colour)));
    block.setPosition(box.centre());
    return block;
}

class DrawingTest : public EngineTest {
protected:
    DrawingTest() : EngineTest({.size = kWindow}) {}

    // Takes a new screenshot at each call, so it shows every change made to the scene before it.
    Colour shownAt(int x, int y) { return at(headless.screenshot(), x, y); }

    Image drawn(const DrawList& list) {
        host().renderer->drawToWindow(list);
        return host().renderer->readWindow();
    }
};

// The sprite covers 10 to 30 both ways, so 29 is the last pixel inside and 30 the first outside.
// The red pixel tells which way up the picture is: it starts at the top left and a clockwise
// quarter turn takes it to the top right.
TEST_F(DrawingTest, APictureStandsUprightOnExactPixelsAndFollowsItsImage) {
    Image image(20, 20, kBlue);
    image.at(0, 0) = kRed;
    Decoding::startWorkers();
    Sprite& sprite = scene().add<Sprite>(makeFile("corner.png", encodePng(image)));
    sprite.setPosition({20, 20});
    EXPECT_EQ(shownAt(10, 29), kRed);
    EXPECT_EQ(shownAt(29, 10), kBlue);
    EXPECT_EQ(shownAt(30, 10), kBlack);
    EXPECT_EQ(shownAt(29, 9), kBlack);

    sprite.setRotation(90);
    EXPECT_THAT(shownAt(29, 29), IsAbout(kRed));

    // A picture that was opaque must start blending.
    addBlock(scene(), {{}, kWindow}, kGreen).setZ(-1);
    image.at(0, 0) = kClear;
    sprite.setTexture(Texture::from(image));
    EXPECT_THAT(shownAt(29, 29), IsAbout(kGreen));
}

// Red at 128 over blue leaves 128 red and 127 blue. A parent and child both at 128 multiply to
// about 64, which leaves 191 of the blue. Additive red takes nothing from the blue beneath it.
TEST_F(DrawingTest, AlphaOpacityTintAndLightBlend) {
    addBlock(scene(), {{}, kWindow}, kBlue);
    addBlock(scene(), {{0, 0}, {10, 10}}, {255, 0, 0, 128});
    Node& parent = scene().add<Node>();
    parent.setOpacity(128);
    addBlock(parent, {{10, 0}, {10, 10}}, kRed).setOpacity(128);
    addBlock(scene(), {{20, 0}, {10, 10}}, kWhite).setColour(kGreen);
    EXPECT_THAT(shownAt(5, 5), IsAbout(Colour{128, 0, 127}));
    EXPECT_THAT(shownAt(15, 5), IsAbout(Colour{64, 0, 191}));
    EXPECT_EQ(shownAt(25, 5), kGreen);

    DrawList list;
    director().buildDrawList(list);
    const auto light = Texture::from(Image(1, 1, kRed));
    list.addQuad(*light, {}, {{30, 0}, {10, 10}}, kWhite, kWholeTexture, Blend::Additive);
    EXPECT_EQ(at(drawn(list), 35, 5), (Colour{255, 0, 255}));
}

TEST_F(DrawingTest, OnlyABackdropThatReallyCoversTheWindowSparesDrawingWhatIsUnderIt) {
    addBlock(scene(), {{}, {10, 10}}, kRed);
    Sprite& cover = addBlock(scene(), {{}, kWindow}, kBlue);
    EXPECT_EQ(shownAt(2, 2), kBlue);
    DrawList list;
    director().buildDrawList(list);
    // A pixel cannot tell whether the hidden block was drawn, but the number of batches can.
    EXPECT_EQ(list.getBatches().size(), 1u);

    // From here on the cover fails in one way at a time: it is translucent, then turned so that it
    // misses the window's corner, then of full size but clear. Each time the red block must be
    // drawn again.
    cover.setOpacity(128);
    EXPECT_THAT(shownAt(2, 2), IsAbout(Colour{127, 0, 128}));
    cover.setOpacity(kOpaque);
    cover.setRotation(20);
    EXPECT_EQ(shownAt(2, 2), kRed);
    cover.setRotation(0);
    cover.setTexture(Texture::from(Image(kWindow.width, kWindow.height)));
    EXPECT_EQ(shownAt(2, 2), kRed);
}

// The outer clip spans 10 to 50 across and 10 to 30 up. The first inner one shares only 40 to 50
// by 10 to 20 with it, and the second nothing, so its white never appears. The blue drawn last
// shows that popping lifts the clip altogether.
TEST_F(DrawingTest, ClipsNestAndEnd) {
    const auto white = Texture::from(Image(1, 1, kWhite));
    DrawList list;
    list.pushClip({{10, 10}, {40, 20}});
    list.addQuad(*white, {}, {{}, kWindow}, kRed);
    for (const auto& [x, colour] : {std::pair{40.0f, kGreen}, {100.0f, kWhite}}) {
        list.pushClip({{x, 0}, {40, 20}});
        list.addQuad(*white, {}, {{}, kWindow}, colour);
        list.popClip();
    }
    list.popClip();
    list.addQuad(*white, {}, {{140, 60}, {10, 10}}, kBlue);

    const Image shot = drawn(list);
    const std::tuple<int, int, Colour> expected[] = {{10, 10, kRed},   {49, 29, kRed},    {9, 10, kBlack},
                                                     {49, 30, kBlack}, {45, 15, kGreen},  {50, 15, kBlack},
                                                     {45, 9, kBlack},  {100, 15, kBlack}, {145, 65, kBlue}};
    for (const auto& [x, y, colour] : expected) EXPECT_EQ(at(shot, x, y), colour) << x << ", " << y;
}

// The width is even, so every second pixel makes upright stripes. At a scale of 0.2 five columns
// fall on one pixel, and picking single ones would flicker between black and white as the sprite
// moves. Averaging many gives the steady 128.
TEST_F(DrawingTest, FineStripesShownSmallStayAnEvenGreyAsTheyMove) {
    Image stripes(200, 200, kBlack);
    for (std::size_t pixel = 0; pixel < stripes.pixels().size(); pixel += 2) stripes.pixels()[pixel] = kWhite;
    Sprite& sprite = scene().add<Sprite>(Texture::from(stripes));
    sprite.setScale(0.2f);
    for (const float x : {40.0f, 40.1f, 40.2f}) {
        sprite.setPosition({x, 40});
        EXPECT_THAT(shownAt(40, 40), IsAbout(Colour{128, 128, 128})) << x;
    }
    // Nothing worked out for the old picture may be used for the new one.
    sprite.setTexture(Texture::from(Image(200, 200, kRed)));
    EXPECT_EQ(shownAt(40, 40), kRed);
}

// The pink pixels end up at 65 to 75 across and 55 to 60 up. Upside down, y 57 would land on 22,
// so that point must be clear. It also shows that the second capture has replaced the blue of the
// first.
TEST_F(DrawingTest, ACaptureIsSavedUprightWithoutADarkFringe) {
    constexpr Colour kPink{250, 180, 200};
    Node& parent = scene().add<Node>();
    parent.setPosition({50, 0});
    Image patch(10, 10);
    patch.at(4, 4) = patch.at(5, 4) = kPink;
    Sprite& blur = parent.add<Sprite>(Texture::from(patch));
    blur.setPosition({20, 55});
    blur.setScale(5);

    RenderTexture& picture = make<RenderTexture>(kWindow);
    picture.capture({&addBlock(scene(), {{}, kWindow}, kBlue)});
    picture.capture({&blur});
    ASSERT_TRUE(picture.readImage().savePng(writablePath("capture.png")));

    const Image saved = Image::load(writablePath("capture.png"));
    EXPECT_THAT(at(saved, 70, 57), IsAbout(kPink));
    EXPECT_EQ(at(saved, 70, 22), kClear);
    int edgePixels = 0;
    for (const Colour pixel : saved.pixels()) {
        // Saved colours are no longer multiplied by their alpha. Undoing that at alpha 80 turns an
        // error of 1 into about 3, all that IsAbout allows, so fainter pixels are left out.
        if (pixel.a < 80 || pixel.a == kOpaque) continue;
        ++edgePixels;
        ASSERT_THAT(pixel, IsAbout(Colour{kPink.r, kPink.g, kPink.b, pixel.a}));
    }
    // Without this the loop above could pass by finding no soft edge at all.
    EXPECT_GT(edgePixels, 20);
}

// The picture is shown 40 to the right of where it was taken. The first capture holds the block at
// 10; the second holds it at 10 and, through the picture itself, at 50. Shown again, these appear
// at 50 and 90, and 10 is black because the block has gone.
TEST_F(DrawingTest, ACaptureIsShownAsASpriteAndMayContainItself) {
    Sprite& block = addBlock(scene(), {{0, 60}, {20, 20}}, kRed);
    RenderTexture& picture = scene().add<RenderTexture>(kWindow);
    picture.setPosition(kWindow.centre() + Vec2{40, 0});
    picture.capture({&scene()});
    picture.capture({&scene()});
    block.removeFromParent();
    EXPECT_EQ(shownAt(10, 70), kBlack);
    EXPECT_EQ(shownAt(50, 70), kRed);
    EXPECT_EQ(shownAt(90, 70), kRed);
}

// Shown over the whole window, an opaque capture hides what is under it, as any backdrop does.
TEST_F(DrawingTest, OnlyACaptureThatABackdropFillsHidesWhatIsUnderIt) {
    Node& stage = scene().add<Node>();
    Sprite& backdrop = addBlock(stage, {{}, kWindow}, kBlue);
    addBlock(stage, {{}, {10, 10}}, kGreen);
    addBlock(scene(), {{}, kWindow}, kRed);
    RenderTexture& photo = scene().add<RenderTexture>(kWindow);
    photo.setPosition(kWindow.centre());
    // A picture is known to be opaque once it has been read.
    EXPECT_EQ(shownAt(5, 5), kRed);

    // Whether the photo is opaque has to be found out anew for every capture, in both directions.
    // When filled, the photo is the only batch; otherwise the red block beneath it is drawn too.
    for (const bool filled : {true, false, true}) {
        backdrop.setVisible(filled);
        photo.capture({&stage});
        DrawList list;
        director().buildDrawList(list);
        EXPECT_EQ(list.getBatches().size(), filled ? 1u : 2u) << filled;
        EXPECT_EQ(shownAt(5, 5), kGreen);
        EXPECT_EQ(shownAt(50, 50), filled ? kBlue : kRed);
    }
}

TEST_F(DrawingTest, OfAPictureWithClearMarginsOnlyTheRestIsKeptAndItDrawsAsTheWholeWould) {
    Image image(120, 60);
    for (int row = 20; row < 45; ++row) {
        for (int column = 30; column < 70; ++column) {
            // The colour and the alpha change from pixel to pixel, so a shift by even one would
            // tell. The largest values, 69 * 3 = 207 and 44 * 5 = 220, still fit a byte.
            image.at(column, row) = {200, static_cast<std::uint8_t>(column * 3), static_cast<std::uint8_t>(row * 5),
                                     static_cast<std::uint8_t>(column * 3)};
        }
    }
    const std::string file = makeFile("patch.png", encodePng(image));
    // The visible part is 40 by 25 from (30, 20). One clear pixel is kept on every side, so that
    // its edge still blends into nothing. A picture without anything visible keeps a single pixel,
    // and one that is full has no margin to add.
    EXPECT_EQ(inspectPng(*readFile(file))->visible, (PixelBox{29, 19, 42, 27}));
    EXPECT_EQ(inspectPng(encodePng(Image(10, 10)))->visible, (PixelBox{0, 0, 1, 1}));
    EXPECT_EQ(inspectPng(encodePng(Image(10, 10, kRed)))->visible, (PixelBox{0, 0, 10, 10}));

    const std::size_t before = Texture::countBytes();
    const auto kept = Texture::load(file);
    // 1134 pixels are held instead of 7200.
    EXPECT_EQ(Texture::countBytes() - before, 42 * 27 * sizeof(Colour));
    const auto whole = Texture::from(image);
    // Draws the same thing from both textures. The caller gives places as fractions of the whole
    // picture, so the kept texture has to convert them: 0.3 across is column 36, which is the 7th
    // after the kept part's first column, 29.
    const auto countDifferences = [&](const std::function<void(DrawList&, Texture&)>& add) {
        DrawList fromWhole;
        DrawList fromKept;
        add(fromWhole, *whole);
        add(fromKept, *kept);
        const Image expected = drawn(fromWhole);
        const Image found = drawn(fromKept);
        int differences = 0;
        for (std::size_t pixel = 0; pixel < expected.pixels().size(); ++pixel) {
            differences += !testing::Matches(IsAbout(expected.pixels()[pixel]))(found.pixels()[pixel]);
        }
        return differences;
    };
    // Turned and squeezed, and cut across the kept part, along its edge and outside it.
    const Transform toWindow{{0.9f, 0.3f}, {-0.2f, 0.7f}, {30, 5}};
    // The second part takes columns 48 to 84 and so runs past the kept ones. The third takes 12 to
    // 30 and meets nothing but the clear margin.
    for (const Rect part : {kWholeTexture, Rect{{0.4f, 0.1f}, {0.3f, 0.7f}}, Rect{{0.1f, 0.5f}, {0.15f, 0.5f}}}) {
        EXPECT_EQ(countDifferences([&](DrawList& list, Texture& texture) {
                      list.addQuad(texture, toWindow, {{}, {120, 60}}, premultiply(kWhite, 0.8f), part);
                  }),
                  0)
            << part.left();
    }
    // One triangle reaches over every side of the kept part, with a colour that changes from corner to corner, and one
    // lies within it.
    const std::array<Vertex, 6> corners{{{{10, 5}, kWhite, {0.05f, 0.05f}},
                                         {{115, 20}, premultiply(kRed, 0.6f), {0.95f, 0.3f}},
                                         {{50, 58}, premultiply(kBlue, 0.9f), {0.45f, 0.98f}},
                                         {{30, 30}, kWhite, {0.3f, 0.4f}},
                                         {{70, 35}, kWhite, {0.5f, 0.45f}},
                                         {{60, 50}, kWhite, {0.45f, 0.6f}}}};
    EXPECT_EQ(countDifferences([&](DrawList& list, Texture& texture) { list.addTriangles(&texture, corners); }), 0);
}

// Larger than a band, so that a band's first row is written against the last of the band before it.
TEST_F(DrawingTest, ACaptureIsWrittenBandByBandAndOneDroppedHalfWayLeavesTheOldFile) {
    Node& scenery = scene().add<Node>();
    // Each stripe is shifted and has its own alpha, so rows differ down the picture and a band
    // that was lost or repeated would show.
    for (int stripe = 0; stripe < 10; ++stripe) {
        addBlock(scenery, {{stripe * 9.0f, stripe * 50.0f}, {300, 50}},
                 Colour{kRed.r, kGreen.g, kBlue.b, static_cast<Opacity>(25 * stripe)});
    }
    RenderTexture& picture = make<RenderTexture>(Size{600, 500});
    picture.capture({&scenery});
    const std::filesystem::path file = writablePath("picture.png");
    ASSERT_TRUE(writeFile(file, "the old picture"));

    {
        // One band has been read when this goes out of scope, so the writing is really cut off
        // half way. Neither the old file's content nor the folder may show a trace of it.
        PendingPng dropped(picture.getTexture(), file);
        EXPECT_TRUE(PendingPng::readOneAhead());
    }
    EXPECT_EQ(readFile(file), "the old picture");
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
        EXPECT_NE(entry.path().extension(), ".tmp");
    }

    PendingPng writing(picture.getTexture(), file);
    // One band is read ahead here, and finish() must go on from there with the rest.
    PendingPng::readOneAhead();
    ASSERT_TRUE(writing.finish());
    const Image saved = Image::load(file);
    const Image drawn = picture.readImage();
    EXPECT_EQ(saved.getPointSize(), drawn.getPointSize());
    EXPECT_TRUE(std::ranges::equal(saved.pixels(), drawn.pixels()));
    // A finished picture no longer waits for its turn.
    EXPECT_FALSE(PendingPng::readOneAhead());

    // A picture without pixels cannot be saved, and the attempt must not cost the good file that
    // is already there.
    PendingPng nothing(Texture::blank({}, 1), file);
    EXPECT_FALSE(nothing.finish());
    EXPECT_EQ(Image::load(file).getWidth(), 600);
}

// Each size of picture drawn into is drawn through a framebuffer of its own, which must not hold on to it.
TEST_F(DrawingTest, CapturesOfEverySizeGiveTheirMemoryBackWhenLetGo) {
    Sprite& block = addBlock(scene(), {{}, {10, 10}}, kRed);
    const auto captureAndLetGo = [&](float width) {
        RenderTexture& picture = make<RenderTexture>(Size{width, 60});
        picture.capture({&block});
        EXPECT_EQ(at(picture.readImage(), 5, 5), kRed);
        picture.letGo();
    };
    // One capture before counting, so that whatever is set up once and kept is not taken for a
    // leak.
    captureAndLetGo(50);
    const std::size_t before = allocatedBytes();
    // 50 pictures of 36 kB or more.
    for (float width = 150; width < 200; ++width) captureAndLetGo(width);
    // Pictures that were all kept would add up to more than 1.8 MB.
    EXPECT_LT(allocatedBytes() - before, 400'000);
}

// Software OpenGL would keep the last texture that it drew from until it drew from another.
TEST_F(DrawingTest, APictureLetGoOfGivesItsMemoryBackBeforeTheNextFrameIsDrawn) {
    Sprite& large = addBlock(scene(), {{}, kWindow}, kRed);
    large.setTexture(Texture::from(Image(1000, 1000, kRed)));
    headless.screenshot();
    const std::size_t shown = allocatedBytes();
    large.removeFromParent();
    step();
    headless.screenshot();
    // The pixels alone take 4 MB, 1000 by 1000 by 4 bytes. Asking for 3 MB back leaves room for
    // whatever else the frame allocates.
    EXPECT_LT(allocatedBytes(), shown - 3'000'000);
}

// The limit of 3200 pixels is a quarter of the window's 12800, so each side is halved while the
// size in points stays. The block then covers columns 0 to 10 and the rows from 30 to 40 up.
TEST_F(DrawingTest, ACaptureHeldToFewerPixelsThanTheWindowsShowsTheSameMoreCoarsely) {
    addBlock(scene(), {{0, 60}, {20, 20}}, kRed);
    RenderTexture& picture = make<RenderTexture>(kWindow, 80 * 40);
    // The second round captures into a picture that has let its pixels go, which must work as it
    // did the first time.
    for (int round = 0; round < 2; ++round) {
        picture.capture({&scene()});
        const Image image = picture.readImage();
        ASSERT_EQ(image.getWidth(), 80);
        EXPECT_EQ(image.getHeight(), 40);
        EXPECT_EQ(image.getPointSize(), kWindow);
        EXPECT_EQ(at(image, 4, 34), kRed);
        EXPECT_EQ(at(image, 11, 34), kClear);
        EXPECT_EQ(at(image, 4, 28), kClear);
        picture.letGo();
    }
}

// At density 4 the picture would be 5120 by 2880. The wider side is held to 4096 and the other
// follows, 4096 * 720 / 1280 = 2304. The pixel limit is as high as it goes, so it plays no part.
TEST_F(DrawingTest, ACaptureTooLargeToKeepShrinksWithoutChangingItsShape) {
    const auto picture = Texture::blank({1280, 720}, 4, std::numeric_limits<int>::max());
    EXPECT_EQ(picture->getWidth(), 4096);
    EXPECT_EQ(picture->getHeight(), 2304);
}

// A photo of a 4K window.
class LargeWindowTest : public EngineTest {
protected:
    LargeWindowTest() : EngineTest({.size = {3840, 2160}}) {}
};

// The photo has a quarter of the window's pixels but keeps its size in points, so it is laid out
// as before. The budget beyond the screen's own share must hold one such photo but not two.
TEST_F(LargeWindowTest, ACaptureOfTheWholeWindowHasAFullHdPicturesPixelsAndTheBudgetRoomForItAlone) {
    const Texture& picture = *make<RenderTexture>(windowSize()).getTexture();
    EXPECT_EQ(picture.getWidth(), 1920);
    EXPECT_EQ(picture.getHeight(), 1080);
    EXPECT_EQ(picture.getSize(), windowSize());
    const std::size_t room = Texture::getHeldBudget() - Texture::kScreenBudget;
    EXPECT_GE(room, Texture::countBytes());
    EXPECT_LT(room, 2 * Texture::countBytes());
}

// Eight tiles each way are 20 by 10 points. The wave starts at the bottom left, so halfway through
// that corner is gone and the top right is untouched. The tile from (60, 40) to (80, 50) is
// shrinking towards its middle, so its corner is bare while its centre still shows.
TEST_F(DrawingTest, TilesShrinkAwayFromTheBottomLeft) {
    addBlock(scene(), {{}, kWindow}, kBlue);
    TileFadeLayer& layer = scene().add<TileFadeLayer>();
    addBlock(layer, {{}, kWindow}, kRed);
    addBlock(layer, {{150, 75}, {10, 5}}, kGreen);
    layer.fadeOutTiles(1.5f, 8);

    wait(0.75f);
    EXPECT_EQ(shownAt(10, 5), kBlue);
    EXPECT_EQ(shownAt(158, 78), kGreen);
    EXPECT_EQ(shownAt(70, 45), kRed) << "the middle of a tile in the wave";
    EXPECT_EQ(shownAt(61, 41), kBlue) << "its corner";

    wait(0.75f);
    const Image shot = headless.screenshot();
    EXPECT_EQ(std::ranges::count(shot.pixels(), kBlue), std::ssize(shot.pixels()));
}

// The first line reaches 5 to either side of y 20, so 24 is inside and 25 is not. Setting the
// width to 2 afterwards must leave it alone and apply to the second line only, which spans 49 to
// 51.
TEST_F(DrawingTest, LinesKeepTheirOwnWidthUntilCleared) {
    DrawNode& lines = scene().add<DrawNode>();
    lines.setPosition({10, 0});
    lines.setLineWidth(10);
    lines.drawLine({10, 20}, {60, 20}, kRed);
    lines.setLineWidth(2);
    lines.drawLine({10, 50}, {60, 50}, {0, 255, 0, 128});
    EXPECT_EQ(shownAt(65, 24), kRed);
    EXPECT_EQ(shownAt(65, 25), kBlack);
    EXPECT_THAT(shownAt(40, 50), IsAbout(Colour{0, 128, 0}));
    EXPECT_EQ(shownAt(40, 51), kBlack);
    lines.clear();
    EXPECT_EQ(shownAt(65, 24), kBlack);
}

// Laying the streak takes 31 steps, about half a second, so its oldest stretch has lost around
// half its light while the newest is nearly white. It is 10 wide, so y 43 is inside it and 46
// outside. After another 1.1 s even the newest part must be gone.
TEST_F(DrawingTest, AStreakStaysWhereItsNodeWasAndFades) {
    auto& streak = scene().add<MotionStreak>(1.0f, 1.0f, 10.0f, makeFile("white.png", encodePng(Image(2, 2, kWhite))));
    for (float x = 20; x <= 140; x += 4) {
        streak.setPosition({x, 40});
        step();
    }
    EXPECT_EQ(shownAt(10, 40), kBlack);
    EXPECT_EQ(shownAt(80, 46), kBlack);
    EXPECT_GT(shownAt(30, 43).r, 100);
    EXPECT_GT(shownAt(130, 43).r, shownAt(30, 43).r + 80);
    wait(1.1f);
    EXPECT_EQ(shownAt(130, 40), kBlack);
}

// The lower half of the sheet is green and belongs to "×", whose advance of 24 leaves a gap of 4
// after its 20 points. "?" has no glyph and takes no room, and "1" has no advance, so its box's
// width of 10 counts: 34 in all. Centred on 17, the label starts at x 0.
TEST_F(DrawingTest, ABitmapLabelCutsItsCharactersFromTheFontsPicture) {
    Image sheet(20, 20, kRed);
    std::ranges::fill(sheet.pixels().last(200), kGreen);
    const std::string font = makeFile(
        "two.fnt", R"({"picture": ")" + makeFile("two.png", encodePng(sheet)) +
                       R"(", "glyphs": {"1": {"box": [0, 0, 10, 10]}, "×": {"box": [0, 10, 20, 10], "advance": 24}}})");
    auto& label = scene().add<BitmapLabel>("×?1", font);
    label.setPosition({17, 5});
    EXPECT_EQ(label.getContentSize(), (Size{34, 10}));
    EXPECT_EQ(shownAt(10, 5), kGreen);
    EXPECT_EQ(shownAt(22, 5), kBlack);
    EXPECT_EQ(shownAt(29, 5), kRed);

    // A glyph that is a number instead of an object must give an empty label and have the file
    // reported as bad, not stop the game.
    const std::string broken = makeFile("broken.fnt", R"({"glyphs": {"1": 7}})");
    EXPECT_EQ(scene().add<BitmapLabel>("1", broken).getContentSize(), Size());
    EXPECT_EQ(takeBadFiles(), Texts{broken});
}

}  // namespace
}  // namespace engine

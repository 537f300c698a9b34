/*
 * Checks how pictures are read, written, refused, shared and kept in memory, mostly with files
 * made on the spot from noise or a single colour. The codec tests compare decoded pixels with a
 * reference, while the texture tests draw headless frames and read the byte counters of Texture
 * afterwards. Those counters differ: countBytes covers textures that exist, countHeldBytes those
 * whose pixels are in memory at the moment. Broken files must be reported once, however often they
 * are used or drawn.
 */
#include "graphics/Image.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "graphics/Bitmap.h"
#include "graphics/Codecs.h"
#include "graphics/Decoding.h"
#include "graphics/DrawList.h"
#include "graphics/Texture.h"
#include "io/Files.h"
#include "scene/Sprite.h"
#include "support/EngineTest.h"

// It needs <cstdio> first.
#include <jpeglib.h>

namespace engine {
namespace {

using ImageTest = EngineTest;

// A linear congruential generator with a fixed seed, so a given size yields the same pixels in
// every run. Alpha is as random as the colours.
Image makeNoise(int width, int height) {
    Image image(width, height);
    std::uint32_t state = 1;
    for (Colour& pixel : image.pixels()) pixel = std::bit_cast<Colour>(state = state * 1664525 + 1013904223);
    return image;
}

// Takes the image by value because libjpeg wants rows through a pointer that is not const.
std::string encodeJpeg(Image image) {
    jpeg_compress_struct state{};
    jpeg_error_mgr errors{};
    state.err = jpeg_std_error(&errors);
    jpeg_create_compress(&state);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&state, &bytes, &size);
    state.image_width = image.getWidth();
    state.image_height = image.getHeight();
    state.input_components = sizeof(Colour);
    // An extension of libjpeg-turbo that reads four bytes a pixel and ignores the fourth, so rows
    // of Colour go in unconverted. It must be set before jpeg_set_defaults, which chooses its
    // settings by the input colour space.
    state.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&state);
    jpeg_start_compress(&state, TRUE);
    for (int row = 0; row < image.getHeight(); ++row) {
        auto* line = reinterpret_cast<JSAMPROW>(&image.at(0, row));
        jpeg_write_scanlines(&state, &line, 1);
    }
    jpeg_finish_compress(&state);
    jpeg_destroy_compress(&state);
    // jpeg_mem_dest allocates the buffer with malloc and jpeg_destroy_compress does not release
    // it, so it is freed here, after the returned string has copied it.
    const std::unique_ptr<unsigned char, void (*)(void*)> owner(bytes, std::free);
    return {bytes, bytes + size};
}

TEST_F(ImageTest, ASavedPictureKeepsItsPixelsAndItsSizeInPoints) {
    Image image = makeNoise(99, 202);  // high enough to be compressed in several bands
    // 99 pixels over 49.5 points, and 202 over 101, make the density of 2 expected below.
    image.setPointSize({49.5f, 101});
    const std::string file = writablePath("noise.png");
    ASSERT_TRUE(image.savePng(file));

    const Image loaded = Image::load(file);
    EXPECT_THAT(loaded.pixels(), testing::ElementsAreArray(image.pixels()));
    EXPECT_EQ(loaded.getDensity(), 2);
    EXPECT_EQ(make<Sprite>(file).getContentSize(), (Size{49.5f, 101}));

    EXPECT_FALSE(image.savePng(file + "/under-a-file.png"));
    // An empty image cannot be saved, and the attempt must leave the good file from before in
    // place, as the next line checks.
    EXPECT_FALSE(Image().savePng(file));
    EXPECT_FALSE(Image::load(file).isEmpty());
}

TEST_F(ImageTest, JpegIsRead) {
    const std::string file = makeFile("red.jpg", encodeJpeg(Image(20, 10, {200, 0, 0})));
    EXPECT_EQ(make<Sprite>(file).getContentSize(), (Size{20, 10}));
    const Colour pixel = Image::load(file).at(19, 9);
    // JPEG is lossy, hence the tolerance. It stores no alpha, so the pixel must come back opaque.
    EXPECT_NEAR(pixel.r, 200, 3);
    EXPECT_NEAR(pixel.b, 0, 3);
    EXPECT_EQ(pixel.a, kOpaque);
}

TEST_F(ImageTest, ABrokenOrOversizedPictureIsLoggedOnceAndLeavesTheSpriteEmpty) {
    const std::string png = encodePng(makeNoise(32, 32));
    const std::string jpeg = encodeJpeg(makeNoise(64, 64));
    std::string damaged = png;
    // Flips a single bit and keeps the length, so only the contents can give the damage away.
    damaged[png.size() / 2] ^= 1;
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"words", "not a picture at all"},
        {"cut-in-header", png.substr(0, 20)},
        {"cut-in-pixels", png.substr(0, png.size() / 2)},
        {"damaged", damaged},
        {"cut-jpeg", jpeg.substr(0, jpeg.size() / 2)},
        {"too-wide", encodePng(Image(Image::kLargestSide + 1, 1))},
        {"too-high-jpeg", encodeJpeg(Image(1, Image::kLargestSide + 1))},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        const std::string file = makeFile(name, bytes);
        EXPECT_TRUE(Image::decode(bytes).isEmpty());
        // Two sprites ask for the same bad file and a frame is drawn, yet the list of bad files
        // must name it once.
        EXPECT_EQ(scene().add<Sprite>(file).getContentSize(), Size());
        EXPECT_EQ(scene().add<Sprite>(file).getFile(), file);
        headless.screenshot();
        EXPECT_EQ(takeBadFiles(), Texts{file});
    }
    // The largest side itself is still accepted; the cases above were one pixel beyond it.
    EXPECT_FALSE(Image::decode(encodePng(Image(Image::kLargestSide, 1))).isEmpty());
}

TEST_F(ImageTest, APictureWithSoundChecksumsButTooFewPixelsIsLoggedOnceWhenDrawn) {
    // The PNG signature takes 8 bytes and the IHDR chunk 25: length 4, type 4, data 13, checksum
    // 4.
    constexpr std::size_t kHeaderEnd = 33;
    // The header promises 64 rows but the data that follows holds 8. Every chunk is copied whole
    // with its own checksum, so the lack shows only when the pixels are unpacked.
    const std::string bytes =
        encodePng(makeNoise(8, 64)).substr(0, kHeaderEnd) + encodePng(makeNoise(8, 8)).substr(kHeaderEnd);
    const std::string file = makeFile("short.png", bytes);
    scene().add<Sprite>(file);
    headless.screenshot();
    // Row 0 is the top, so this looks near the lower left corner, where the sprite stands. Black
    // means that nothing was drawn.
    EXPECT_EQ(headless.screenshot().at(1, static_cast<int>(windowSize().height) - 2), kBlack);
    EXPECT_EQ(takeBadFiles(), Texts{file});
}

TEST_F(ImageTest, TexturesAreSharedUntilForgottenAndPurgedOnlyWhenUnused) {
    const std::string file = makeFile("a.png", encodePng(Image(10, 10, kWhite)));
    // Holding this pointer keeps a.png in use: 10 x 10 pixels of 4 bytes are 400. The 5 x 5
    // picture adds 100 and is held by nobody, so the purge takes just that.
    const auto first = Texture::load(file);
    Texture::load(makeFile("unused.png", encodePng(Image(5, 5, kWhite))));
    EXPECT_EQ(Texture::countBytes(), 500u);
    Texture::purgeUnused();
    EXPECT_EQ(Texture::countBytes(), 400u);

    // Rewriting the file does not touch the texture already loaded; the new size appears only
    // after forget.
    makeFile("a.png", encodePng(Image(20, 20)));
    EXPECT_EQ(Texture::load(file), first);
    Texture::forget(file);
    EXPECT_EQ(Texture::load(file)->getSize(), (Size{20, 20}));
}

TEST_F(ImageTest, PicturesThatAreNotShownGiveUpTheirPixelsAndGetThemBack) {
    constexpr int kSide = 1500;
    constexpr std::size_t kBytes = kSide * kSide * sizeof(Colour);
    // One picture more than is needed to fill the budget, at 9,000,000 bytes each. A budget of
    // 20,000,000 would give 2 + 2 = 4 pictures, or 36,000,000 bytes.
    const int kCount = Texture::getHeldBudget() / kBytes + 2;
    // The red part differs from one picture to the next, so a frame shows which of them was drawn.
    const auto inkOf = [](int number) { return Colour{static_cast<std::uint8_t>(40 * number), 90, 200}; };
    for (int number = 0; number < kCount; ++number) {
        const std::string bytes = encodePng(Image(kSide, kSide, inkOf(number)));
        scene().add<Sprite>(makeFile(std::to_string(number), bytes)).setVisible(false);
    }
    headless.screenshot();
    EXPECT_EQ(Texture::countHeldBytes(), 0u);

    // Runs one turn past the last picture, so the first is shown again after the others have
    // pushed the total over the budget and must get its pixels back.
    for (int turn = 0; turn <= kCount; ++turn) {
        Node& sprite = *scene().getChildren()[turn % kCount];
        sprite.setVisible(true);
        EXPECT_EQ(headless.screenshot().at(10, 10), inkOf(turn % kCount));
        EXPECT_LE(Texture::countHeldBytes(), Texture::getHeldBudget());
        sprite.setVisible(false);
    }

    scene().getChildren().back()->removeFromParent();
    wait(6);
    // The removed picture no longer counts at all, while the hidden ones still count in full even
    // though their pixels may be gone.
    EXPECT_EQ(Texture::countBytes(), (kCount - 1) * kBytes) << "what nothing uses goes by itself";
}

// As under the loading view: the next screen's pictures are readied behind it, and must not make way for old ones.
TEST_F(ImageTest, APictureReadiedUnderABackdropKeepsItsPixelsRatherThanOneShownBefore) {
    const std::size_t budget = Texture::getHeldBudget();
    const auto addSquare = [&](const char* name, double shareOfBudget, Colour ink) -> Sprite& {
        // Solves side * side * 4 = share * budget and rounds down: a hundredth of 40,000,000 bytes
        // gives 100,000 pixels and a side of 316.
        const int side = static_cast<int>(std::sqrt(shareOfBudget * budget / sizeof(Colour)));
        Sprite& sprite = scene().add<Sprite>(makeFile(name, encodePng(Image(side, side, ink))));
        sprite.setAnchor({});
        return sprite;
    };
    const auto bytesOf = [](const Sprite& sprite) {
        return sizeof(Colour) * sprite.getTexture()->getWidth() * sprite.getTexture()->getHeight();
    };
    Sprite& old = addSquare("old.png", 0.3, kWhite);
    headless.screenshot();
    old.setVisible(false);
    Sprite& backdrop = addSquare("backdrop.png", 0.01, kBlack);
    // Stretches a picture of a hundredth of the budget over the whole window, so it covers what
    // lies behind it at little cost.
    backdrop.setScale(std::max(windowSize().width, windowSize().height) / backdrop.getContentSize().width);
    headless.screenshot();

    Sprite& covered = addSquare("covered.png", 0.4, kGrey);
    covered.setZ(-1);
    headless.screenshot();
    const std::size_t heldWithBoth = Texture::countHeldBytes();
    // 0.3 + 0.01 + 0.4 is 0.71 of the budget, so nothing has had to go yet.
    ASSERT_EQ(heldWithBoth, bytesOf(old) + bytesOf(backdrop) + bytesOf(covered));

    // One more over the backdrop passes the budget, and one of the two must go.
    const Sprite& over = addSquare("over.png", 0.35, kWhite);
    headless.screenshot();
    // With the new picture the sum is 1.06. Dropping the old one brings it to 0.76, and the
    // covered one stays because it is in the present scene, though unseen.
    EXPECT_EQ(Texture::countHeldBytes(), heldWithBoth - bytesOf(old) + bytesOf(over));
}

// So a frame can hand over what it has time for, and leave the rest to the next.
TEST_F(ImageTest, PicturesAreHandedOverUntilTheTimeComesAndAWorkerIsWaitedFor) {
    using Clock = std::chrono::steady_clock;
    const auto past = Clock::now();
    const auto future = Clock::now() + std::chrono::seconds(60);
    for (const Colour ink : {kWhite, kGrey, kBlack}) scene().add<Sprite>(Texture::from(Image(4, 4, ink)));
    DrawList list;
    director().buildDrawList(list);
    // False means that pictures are left to hand over once the time has passed.
    EXPECT_FALSE(Texture::handOver(list, past));
    EXPECT_TRUE(Texture::handOver(list, future));
    EXPECT_TRUE(Texture::handOver(list, past)) << "none is left";

    Decoding::startWorkers();
    scene().add<Sprite>(makeFile("noise.png", encodePng(makeNoise(600, 600))));
    director().buildDrawList(list);
    // With workers started, the picture may still be decoding here. The call must wait for it
    // within the deadline, so that the next one finds nothing left to do.
    EXPECT_TRUE(Texture::handOver(list, future));
    EXPECT_TRUE(Texture::handOver(list, past));
}

TEST_F(ImageTest, APictureWithAPaletteIsDeliveredInBandsThatMakeUpThePartItKeeps) {
    const std::string bytes = readResource("c_ditu/island.png").value();
    // Makes sure that the resource really has a palette, or the test would not reach the code for
    // indexed pictures.
    ASSERT_FALSE(decodeIndexedPng(bytes).indices.empty());
    const PixelBox kept = inspectPng(bytes)->visible;
    ASSERT_LT(kept.width, decodePng(bytes).getWidth()) << "its clear margins are not noted";
    const Bitmap whole = Bitmap::from(decodePng(bytes, kept));

    Decoding decoding(bytes);
    ASSERT_TRUE(decoding.finish());
    std::vector<Colour> pixels;
    decoding.deliver([&](const Bitmap& band, int firstRow) {
        // Bands must arrive from the top without gaps or overlaps. With a width of 100, a band
        // that starts at row 64 must find 6,400 pixels already there.
        EXPECT_EQ(firstRow * whole.width, std::ssize(pixels));
        EXPECT_FALSE(band.opaque);
        pixels.insert(pixels.end(), band.pixels.begin(), band.pixels.end());
    });
    // A plain comparison, so a failure does not print the pixels.
    EXPECT_TRUE(pixels == whole.pixels);
    EXPECT_FALSE(inspectPng(bytes)->opaque);
}

TEST_F(ImageTest, APartOfAPictureIsDecodedAsTheSameCutFromTheWhole) {
    // The noise has far more colours than a palette of 256 can hold, so both kinds of PNG are
    // covered.
    for (const std::string& bytes : {encodePng(makeNoise(90, 70)), readResource("c_ditu/island.png").value()}) {
        const Image whole = decodePng(bytes);
        // For the noise, 90 x 70, this is columns 7 to 67 and rows 30 to 68, so the cut touches no
        // edge.
        const PixelBox part{7, 30, 61, whole.getHeight() - 31};
        const Image cut = decodePng(bytes, part);
        ASSERT_EQ(cut.getWidth(), part.width);
        ASSERT_EQ(cut.getHeight(), part.height);
        for (int row = 0; row < part.height; ++row) {
            for (int column = 0; column < part.width; ++column) {
                ASSERT_EQ(cut.at(column, row), whole.at(part.left + column, part.top + row)) << column << ", " << row;
            }
        }
        EXPECT_TRUE(decodePng(bytes, {part.left, part.top, whole.getWidth(), 1}).isEmpty()) << "beyond the right";
        EXPECT_TRUE(decodePng(bytes.substr(0, bytes.size() - 20), part).isEmpty());
    }
}

TEST_F(ImageTest, PremultiplyingRoundsEveryPixelExactly) {
    const Image image = makeNoise(31, 33);
    const Bitmap bitmap = Bitmap::from(image);
    for (std::size_t index = 0; index < bitmap.pixels.size(); ++index) {
        const Colour straight = image.pixels()[index];
        // Adding 127 before dividing by 255 rounds to the nearest: 201 at alpha 128 is 25,728 /
        // 255 = 100.9, and 25,855 / 255 gives 101.
        const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * straight.a + 127) / 255); };
        ASSERT_EQ(bitmap.pixels[index],
                  (Colour{scaled(straight.r), scaled(straight.g), scaled(straight.b), straight.a}));
    }
}

}  // namespace
}  // namespace engine

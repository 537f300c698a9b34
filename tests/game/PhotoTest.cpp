/*
 * Takes photos of the stage in a headless game and compares them with what the window showed. The
 * helpers turn window points into image pixels and average small patches, so that a screenshot, a
 * saved photo and a backdrop file can be compared by colour. The tests go the way a player would:
 * open the camera, press the shutter, save from the preview and close it. Java calls, sounds and
 * log events are taken from a running record, which is why some are taken and dropped just before
 * a step whose own effects matter.
 */
#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>

#include "Layers.h"
#include "io/Files.h"
#include "players/MakeUp.h"
#include "players/StagePlayer.h"
#include "story/PrintScreenManager.h"
#include "story/PrintScreenView.h"
#include "story/ZhaoXiangView.h"
#include "support/GameTest.h"

namespace bonbon {
namespace {

using testing::Contains;
using testing::ElementsAre;

// In the girl's own space.
constexpr Vec2 kCheek{52, 296};

// Points count from the bottom and image rows from the top, hence the flip: at density 2 in an
// image 200 rows high, y = 10 is row 179. The point has to lie inside the image, as nothing here
// clamps it.
Colour colourAt(const Image& image, Vec2 point) {
    const Vec2 pixel = point * image.getDensity();
    return image.at(static_cast<int>(pixel.x), image.getHeight() - 1 - static_cast<int>(pixel.y));
}

// The widest gap in a single channel, from 0 to 255: (200, 100, 90) and (180, 130, 90) differ by
// 30, if their alphas match.
int difference(Colour a, Colour b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

// The mean colour of a square patch, sampled more finely than thin lines and than the pixels of a photo that is less
// sharp than the window. `toImage` takes the patch's own points, from its middle, to the image's.
Colour meanOf(const Image& image, float reach, const std::function<Vec2(Vec2)>& toImage) {
    // A quarter is exact in binary, so both loops end precisely on `reach`: a reach of 5 gives 41
    // by 41 samples, a reach of 1 gives 9 by 9.
    constexpr float kStep = 0.25f;
    int red = 0, green = 0, blue = 0, count = 0;
    for (float dy = -reach; dy <= reach; dy += kStep) {
        for (float dx = -reach; dx <= reach; dx += kStep, ++count) {
            const Colour pixel = colourAt(image, toImage({dx, dy}));
            red += pixel.r;
            green += pixel.g;
            blue += pixel.b;
        }
    }
    // Copies `count`, so it has to come after the loops have finished counting.
    const auto mean = [count](int sum) { return static_cast<std::uint8_t>(sum / count); };
    return {mean(red), mean(green), mean(blue)};
}

// Some blushes are patterns, so it is a patch, clear of her eyelids and of the outline of her face.
Colour cheekIn(const Image& image, const Transform& girl = GameTest::node("nv").getTransformToWindow()) {
    // The default transform is worked out at each call, so it fits a screenshot taken at that
    // moment. For a photo looked at later, pass the transform saved when it was shot.
    return meanOf(image, 5, [&](Vec2 offset) { return girl.apply(kCheek + offset); });
}

// The pictures that she shows, apart from her face.
std::set<std::string> outfit() {
    // A set, so that two scenes compare equal whatever order their pictures are found in.
    std::set<std::string> files;
    for (const char* part : {"toufa", "toufahou", "xianglian", "erhuan", "yifu", "yifu_moren", "xiezi"}) {
        if (const auto& sprite = GameTest::node<Sprite>(part); sprite.isShown()) files.insert(sprite.getFile());
    }
    return files;
}

// The cast is to a reference, so it throws if the main layer's node is no BaseView.
BaseView& theStage() {
    return dynamic_cast<BaseView&>(*mainLayer().getUINode());
}

class PhotoWindows : public SizedGameTest {};
INSTANTIATE_TEST_SUITE_P(Windows, PhotoWindows, testing::ValuesIn(kWindowSizes));

// Two rounds with different choices, so that a face or photo left over from the first would show
// up in the second.
TEST_P(PhotoWindows, EachVisitPhotographsTheGirlAsSheWasJustMadeUp) {
    launchInto(CURRENTSCENE::MakeUp);
    loadBanner();
    std::vector<Colour> cheeks;
    for (const int choice : {3, 7}) {
        SCOPED_TRACE(choice);
        makeup::begin();
        cheeks.push_back(cheekIn(headless.screenshot()));
        makeup::pick("saihong", choice);
        makeup::paintAll("saihong");
        for (const char* tool : {"toufa", "xianglian", "yifu", "xiezi"}) makeup::pick(tool, choice);
        wait(3);  // for the sparkles to go
        const Colour painted = cheekIn(headless.screenshot());
        const std::set<std::string> worn = outfit();
        // On the second round this compares with three colours: the first bare cheek, the first
        // painted one and the cheek at the start of this visit. As the photo must come within 8 of
        // `painted`, it is then more than 12 away from each of them.
        for (const Colour other : cheeks) ASSERT_GT(difference(painted, other), 20);
        cheeks.push_back(painted);

        tapPicture("mainbtn_next.png");
        stage::begin();
        EXPECT_EQ(outfit(), worn);
        stage::openCamera();
        const Transform girl = node("nv").getTransformToWindow();  // she goes on breathing
        stage::pressShutter();
        stage::savePhoto(headless.java(), writablePath("photo.png"));
        EXPECT_LT(difference(cheekIn(Image::load(writablePath("photo.png")), girl), painted), 8);
        stage::closePreview();
        screens().changeScene(CURRENTSCENE::MakeUp, false);
    }
}

TEST_P(PhotoWindows, ThePhotoIsTheWholeStageWithoutButtonsAndThePreviewKeepsItsShape) {
    launchInto(CURRENTSCENE::Stage);
    loadBanner();
    stage::begin();
    stage::openCamera();
    for (const char* control : {"image", "cancel"}) {
        // The node's own point {0, height} is its top left corner, so this keeps the top edge of
        // each control inside the window.
        EXPECT_LE(node(control).toWindow({0, node(control).getHeight()}).y, windowSize().height) << control;
    }
    stage::pressShutter();
    for (const Node* shape :
         {node("png").getChildren().at(1), &node("photo"), &node("close"), &node("bow"), &node("sweets")}) {
        // Equal scales on both axes mean that nothing is stretched, whatever the shape of the
        // window.
        EXPECT_NEAR(ScreenManager::getScreenNodeScaleX(*shape), ScreenManager::getScreenNodeScaleY(*shape), 0.002f);
    }
    EXPECT_NEAR(middleOf(node("photo")).x, windowCentre().x, 0.5f);
    EXPECT_FALSE(node("email").isVisible());
    stage::closePreview();
    stage::closeCamera();

    loadBanner();
    const Image photo = stage::takePhoto(headless.java(), writablePath("photo.png"));
    ASSERT_EQ(photo.getPointSize(), windowSize());
    // Left and right of the two figures there is nothing but backdrop.
    constexpr float kPatchReach = 1;
    const Sprite& backdrop = *findPicture("stage/festival.png");
    const Image scenery = Image::load(backdrop.getFile());
    // Leads from a window point back to the backdrop's own points, so that photo and picture file
    // are sampled at the same spot of scenery.
    const Transform toBackdrop = backdrop.getTransformToWindow().inverse();
    int strange = 0;
    // Starting at 2 and stopping short of the edge by the patch's reach keeps each sample inside
    // the photo, as colourAt needs.
    for (float y = 2; y < windowSize().height - kPatchReach; y += 7) {
        for (float x = 2; x < windowSize().width - kPatchReach; x += 7) {
            if (std::abs(x - windowCentre().x) < 325 * smallScale()) continue;
            const Colour taken = meanOf(photo, kPatchReach, [&](Vec2 offset) { return Vec2{x, y} + offset; });
            const Colour shown = meanOf(scenery, kPatchReach, [&](Vec2 offset) {
                return toBackdrop.apply(Vec2{x, y} + offset);
            });
            // Adds one for each patch that is clearly not backdrop. A few stray ones are tolerated
            // below, but a button left in the photo would cover more of the grid.
            strange += difference(taken, shown) > 70;
        }
    }
    EXPECT_LT(strange, 5);
}

// Each of these tests begins on the stage with the camera already open.
class Photo : public GameTest {
protected:
    Photo() {
        launchInto(CURRENTSCENE::Stage);
        stage::begin();
        stage::openCamera();
    }

    // The Java calls that a tap on the save button makes.
    Texts saveTo(const std::filesystem::path& path) {
        // Drops the calls made earlier, so that the result holds just those of this save.
        takeJavaCalls();
        stage::savePhoto(headless.java(), path);
        return takeJavaCalls();
    }

    const std::filesystem::path file = writablePath("photo.png");
};

TEST_F(Photo, TheKnobZoomsWithinItsTrackUntilTheShotOrCancel) {
    // The zoom is added to both scales, not multiplied, and the girl's node sinks as it grows: at
    // 0.5 its height is 0.5 - 0.175 = 0.325 of the window's.
    const auto expectZoom = [](float zoom) {
        EXPECT_NEAR(theStage().getUIBgNode()->getScaleX(), bigScale() + zoom, 0.001f);
        EXPECT_NEAR(theStage().getUINode()->getScaleX(), smallScale() + zoom, 0.001f);
        EXPECT_NEAR(theStage().getUINode()->getY(), windowSize().height * (0.5f - 0.35f * zoom), 0.5f);
    };
    // The drags add up, 200 units being worth a zoom of 1. The first is stopped at 0, 100 gives
    // 0.5, 120 more would give 1.1 but stops at 0.75, and 50 back gives 0.5.
    for (const auto& [drag, zoom] : {std::pair{-40.0f, 0.0f}, {100, 0.5f}, {120, 0.75f}, {-50, 0.5f}}) {
        SCOPED_TRACE(drag);
        stage::dragKnob(drag);
        expectZoom(zoom);
    }
    EXPECT_THAT(takeSounds(), Contains("jiaoju.mp3").Times(testing::AllOf(testing::Ge(1), testing::Le(4))));

    // Taken while she is zoomed. The shot resets the zoom on screen, so only this transform finds
    // her cheek in the photo.
    const Transform girl = node("nv").getTransformToWindow();
    const Colour zoomed = cheekIn(headless.screenshot());
    stage::pressShutter();
    expectZoom(0);
    stage::savePhoto(headless.java(), file);
    EXPECT_LT(difference(cheekIn(Image::load(file), girl), zoomed), 10);
    stage::closePreview();
    // The same place in the window must now show something else, which proves that the photo, not
    // the stage, kept the zoom.
    EXPECT_GT(difference(cheekIn(headless.screenshot(), girl), zoomed), 30);

    stage::dragKnob(50);
    // The knob kept its place at 0.5 when the shot reset the zoom, so 50 units lead to 0.75 and
    // not to 0.25.
    expectZoom(0.75f);
    stage::closeCamera();
    expectZoom(0);
}

TEST_F(Photo, IsWrittenOnceAndTheJavaSideIsToldOnlyOfAFileThatExists) {
    stage::pressShutter();
    EXPECT_THAT(saveTo(""), ElementsAre("getSDPictures"));
    EXPECT_THAT(saveTo(writablePath("no album/photo.png")), ElementsAre("getSDPictures"));

    const std::filesystem::path unwritable = writablePath("taken.png");
    // A directory of that name makes the write fail although its parent folder exists.
    std::filesystem::create_directory(unwritable);
    EXPECT_THAT(saveTo(unwritable), ElementsAre("getSDPictures"));
    stage::savePhoto(headless.java(), unwritable);
    EXPECT_THAT(takeEvents(platform::Event::Kind::Log), Contains(testing::HasSubstr(unwritable.string())));

    headless.java().setAnswer("getSDPictures", std::nullopt);
    tap("photo");
    wait(1);
    EXPECT_THAT(takeJavaCalls(), testing::Not(Contains("savePrintScreen")));

    EXPECT_THAT(saveTo(file), ElementsAre("getSDPictures", "savePrintScreen"));
    EXPECT_TRUE(std::filesystem::remove(file));
    // Once written, the photo is neither written again nor is the folder asked for, so the removed
    // file stays missing.
    EXPECT_THAT(saveTo(file), ElementsAre("savePrintScreen"));
    EXPECT_FALSE(std::filesystem::exists(file));

    stage::closePreview();
    stage::pressShutter();
    // A new shot counts as unsaved, so sending it by e-mail has to write the file that was just
    // shown to be missing.
    screenshots().sendEmailPrintScreen();
    wait(0.3f);
    EXPECT_THAT(takeJavaCalls(), Contains("sendEmailPrintScreen"));
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST_F(Photo, ThePreviewIsModalAndPutsEverythingBackWhicheverWayItLeaves) {
    loadBanner();
    std::set<bool> tilts;
    // The preview is tilted on some shots and straight on others, so it goes on until both have
    // been seen, for at most eight shots.
    for (int shot = 0; shot < 8 && tilts.size() < 2; ++shot) {
        takeSounds();
        stage::pressShutter();
        EXPECT_THAT(takeSounds(), ElementsAre("printscreen/xiangji.mp3", "printscreen/xiangji.mp3", "click_btn.mp3"));
        EXPECT_EQ(mainLayer().getY(), 0);
        EXPECT_FALSE(effectLayer().isVisible());
        // Both buttons lie behind the preview and must do nothing.
        tap("cancel");
        tapPicture("mainbtn_map.png");
        wait(0.5f);
        ASSERT_NE(findView<ZhaoXiangView>(), nullptr);
        ASSERT_EQ(screens().getCurrentScene(), CURRENTSCENE::Stage);

        tap("close");
        // The view is still there after the first tap on its close button, which lets its tilt be
        // read and gives the second tap something to hit.
        tilts.insert(findView<PrintScreenView>()->getUINode()->getRotation() != 0);
        takeJavaCalls();
        stage::closePreview();  // with a second tap
        EXPECT_THAT(takeJavaCalls(), Contains("showBanner").Times(1));
        EXPECT_TRUE(effectLayer().isVisible());
    }
    EXPECT_EQ(tilts.size(), 2);
}

TEST_F(Photo, AnEarlierPhotoNeverShowsThrough) {
    EXPECT_EQ(screenshots().printScreen().readImage().at(9, 9).a, kOpaque);
    mainLayer().removeAllChildren();
    // With nothing left to draw, the pixel must be clear: the second picture starts from an empty
    // target, not from the first one.
    EXPECT_EQ(screenshots().printScreen().readImage().at(9, 9).a, 0);
}

}  // namespace
}  // namespace bonbon

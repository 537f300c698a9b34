/*
 * Takes photos on the display stage by tapping its side bar, the camera overlay and the photo
 * preview, with a wait after the taps for the game to follow. The overlay and the preview are
 * looked up anew on each call, so they must be open by then: openCamera comes before dragKnob and
 * pressShutter, and pressShutter before savePhoto and closePreview.
 */
#include "game/players/StagePlayer.h"

#include "io/Files.h"
#include "story/PrintScreenView.h"
#include "story/ZhaoXiangView.h"
#include "support/GameTest.h"

namespace bonbon::stage {
namespace {

BaseView& camera() {
    return required<BaseView>(GameTest::findView<ZhaoXiangView>(), "the camera overlay");
}

BaseView& preview() {
    return required<BaseView>(GameTest::findView<PrintScreenView>(), "the photo preview");
}

}  // namespace

void begin() {
    GameTest::waitForScene(CURRENTSCENE::Stage);
    GameTest::wait(2.1f);
    GameTest::tap("btn_close");
    GameTest::wait(1.5f);
}

void openCamera() {
    GameTest::tap("zhaoxiang");
    GameTest::wait(0.5f);
}

void dragKnob(float points) {
    const Vec2 knob = camera().child("jiaoju").getWindowPosition();
    // The distance is in the overlay's own points, so its scale turns it into window points: 50 at
    // a scale of 0.8 moves the finger 40 down. A negative distance goes up.
    GameTest::drag(knob, knob - Vec2{0, points * camera().getUINode()->getScaleY()});
}

void pressShutter() {
    // Looked up inside the overlay, because openCamera's button on the stage has the same name.
    GameTest::tap(camera().child("zhaoxiang"));
    GameTest::wait(0.3f);
}

void savePhoto(platform::RecordingJava& java, const std::filesystem::path& file) {
    // Must be set before the tap, which is what makes the game ask for the path.
    java.setAnswer("getSDPictures", file.string());
    GameTest::tap(preview().child("photo"));
    GameTest::wait(0.3f);
}

void closePreview() {
    GameTest::tap(preview().child("close"));
    EXPECT_TRUE(GameTest::stepUntil([] { return !GameTest::findView<PrintScreenView>(); }, 2));
}

void closeCamera() {
    GameTest::tap(camera().child("cancel"));
    GameTest::wait(0.1f);
}

void photograph(platform::RecordingJava& java, const std::filesystem::path& file) {
    openCamera();
    pressShutter();
    savePhoto(java, file);
    closePreview();
    closeCamera();
}

Image takePhoto(platform::RecordingJava& java, const std::filesystem::path& file) {
    photograph(java, file);
    return Image::decode(readFile(file).value_or(""));
}

}  // namespace bonbon::stage

/*
 * Shows the captured screen in a frame over a dimmer and slides it off to the right on closing.
 * onRun() loads the layout before addPhoto() and arrangeFrame(), which look up its nodes. Saving
 * is handed to screenshots(), which also holds the texture. flyOut() plays the exit and close()
 * then lets go of the picture and removes the view.
 */
#include "story/PrintScreenView.h"

#include <algorithm>

#include "Layers.h"
#include "ScreenManager.h"
#include "SoundManager.h"
#include "core/Random.h"
#include "story/EffectManager.h"
#include "story/PrintScreenManager.h"

namespace bonbon {
namespace {

constexpr float kFlashSeconds = 0.2f;
constexpr const char* kDimmer = "__bg";

}  // namespace

void PrintScreenView::onRun() {
    effects().addPrintScreen();
    // Waits out the 0.2 s of the flash. The layer is shared with the rest of the game, so onExit()
    // has to show it again.
    after(kFlashSeconds, [] { effectLayer().setVisible(false); });
    sounds().playEffect("printscreen/xiangji.mp3");

    Sprite& dimmer = add<Sprite>("printscreen/printscreen_alpha_bg.png");
    dimmer.setName(kDimmer);
    dimmer.setScale(ScreenManager::getScreenBigScale(kUprightLayout));
    dimmer.setPosition(windowCentre());

    setUINode(&addChild(ReaderManager::getNodeFromStudio("printscreen/printscreen.csb", ALIGNTYPE::Centre,
                                                         SCALETYPE::Stretch, kUprightLayout)));
    addPhoto();
    arrangeFrame();
}

void PrintScreenView::onExit() {
    effectLayer().setVisible(true);
}

void PrintScreenView::addPhoto() {
    Node& frame = child("png");
    RenderTexture& photo = frame.addChild(screenshots().printScreen());
    photo.setPosition(frame.getContentSize().centre());
    stretchTo(photo, child("core").getBoundingBox().size);
}

// The buttons stay round, and the mount's bow and sweets keep their shape, however the layout and the mount are
// stretched.
void PrintScreenView::arrangeFrame() {
    const auto keepShape = [](Node& node) {
        const float stretchX = ScreenManager::getScreenNodeScaleX(*node.getParent());
        const float stretchY = ScreenManager::getScreenNodeScaleY(*node.getParent());
        const float least = std::min(stretchX, stretchY);
        // With a parent stretched 1.5 by 1.2, the node gets 0.8 by 1, and both directions come to
        // 1.2 in the window.
        node.setScale(least / stretchX, least / stretchY);
    };
    for (Node* button : getButtons()) keepShape(*button);
    for (const char* sweet : {"bow", "sweets"}) keepShape(child(sweet));

    Node& email = child("email");
    Node& save = child("photo");
    email.setVisible(false);
    // With the email button hidden, the save button moves midway between the two: 200 and 400 give
    // 300.
    save.setX((email.getX() + save.getX()) / 2);
}

bool PrintScreenView::onTouchBegan(const Touch& touch) {
    pressFirstHit(touch, getButtons());
    return true;
}

void PrintScreenView::onTouchEnded(const Touch&) {
    if (isClickNode("email")) screenshots().sendEmailPrintScreen();
    if (isClickNode("photo")) screenshots().savePrintScreen();
    if (isClickNode("close") && getUINode()->getRotation() == 0) flyOut();
}

// The photo leaves to the right: straight, or after a tilt.
void PrintScreenView::flyOut() {
    child(kDimmer).run(fadeOut(0.15f));

    const auto whoosh = [] { sounds().playAddTool(); };
    const Action away = engine::moveBy(1, {windowSize().width, 0});
    const Action tilt = easeOut(3, spawn(rotateBy(0.25f, -15), scaleBy(0.25f, 0.8f)));
    // A coin toss. The tilted exit takes 0.25 + 0.1 + 1 = 1.35 s and sounds after the tilt; the
    // straight one takes 1 s and sounds at its start.
    const Action flight =
        randomBelow(2) == 1 ? sequence(tilt, delay(0.1f), whoosh, away) : sequence(whoosh, easeBackIn(away));
    getUINode()->run(sequence(flight, [this] { close(); }));
}

void PrintScreenView::close() {
    screenshots().letGoOfPicture();
    uiLayer().removeHideBannerUI(*this);
    // Uses nothing of the view, which may be gone once it has been removed.
    mainLayer().tellScreen("game_system_jietu");
}

}  // namespace bonbon

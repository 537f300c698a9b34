/*
 * Turns touches on a camera overlay into changes of its parent view. A touch presses the shutter,
 * the track or the cancel button; a drag on the track moves the knob, whose place sets the zoom,
 * and lifting the finger shoots or cancels. Both put the zoom back to 0 after a short delay.
 */
#include "story/ZhaoXiangView.h"

#include <algorithm>

#include "ButtonLayer.h"
#include "SoundManager.h"

namespace bonbon {
namespace {

constexpr const char* kShutter = "zhaoxiang";
constexpr const char* kTrack = "image";
constexpr const char* kCancel = "cancel";

// The knob goes from 0 down to -kKnobTravel.
constexpr float kKnobTravel = 150;
constexpr float kFullZoom = 0.75f;
// In window heights for each unit of zoom: the figures sink as they grow, which keeps their faces in view.
constexpr float kSinking = 0.35f;
constexpr float kResetDelay = 0.1f;

}  // namespace

void ZhaoXiangView::onRun() {
    const Node& finder = loadBackground("c_csb/zhaoxiang_bg.csb", ALIGNTYPE::BottomCentre, SCALETYPE::Stretch);
    loadUI("c_csb/zhaoxiang.csb", ALIGNTYPE::BottomCentre, SCALETYPE::Width);

    // The frame keeps its shape, however the viewfinder is stretched.
    if (Node* frame = finder.getChildByName("kuang")) {
        const float most = std::max(finder.getScaleX(), finder.getScaleY());
        // In a viewfinder stretched by 1.5 and 1.2 the frame gets 1 and 1.25, which makes 1.5 both
        // ways.
        frame->setScale(most / finder.getScaleX(), most / finder.getScaleY());
    }
}

bool ZhaoXiangView::onTouchBegan(const Touch& touch) {
    const Node* figures = getSubject().getUINode();
    // Taken only once: a later touch may find the figures already lowered by the zoom, and they
    // would sink further each time.
    if (figures && !savedUiPos) savedUiPos = figures->getPosition();

    const bool hit = pressFirstHit(touch, {&child(kShutter), &child(kTrack), &child(kCancel)});
    if (isClickNode(kTrack)) knobTouch = getClickNode()->toParent(touch.location);
    return hit;
}

void ZhaoXiangView::onTouchMoved(const Touch& touch) {
    if (!isClickNode(kTrack)) return;
    const Vec2 finger = getClickNode()->toParent(touch.location);
    Node& knob = child("jiaoju");
    // The knob moves by the finger's step and does not jump to the finger.
    knob.setY(std::clamp(knob.getY() + finger.y - knobTouch.y, -kKnobTravel, 0.0f));
    knobTouch = finger;
    sounds().playTimeEffect("jiaoju.mp3", 0.3f);
    // A knob at -75 gives 75 / 150 * 0.75 = 0.375.
    setZoom(-knob.getY() / kKnobTravel * kFullZoom);
}

void ZhaoXiangView::onTouchEnded(const Touch&) {
    if (isClickNode(kShutter)) shoot();
    if (isClickNode(kCancel)) cancel();
}

void ZhaoXiangView::setZoom(float zoom) {
    const BaseView& subject = getSubject();
    if (Node* backdrop = subject.getUIBgNode()) backdrop->setScale(bigScale() + zoom);
    if (Node* figures = subject.getUINode(); figures && savedUiPos) {
        figures->setScale(smallScale() + zoom);
        // Counted from the saved place, not the current one. Full zoom in a window 800 high lowers
        // the figures by 0.75 * 0.35 * 800 = 210.
        figures->setPosition(*savedUiPos - Vec2{0, zoom * kSinking * windowSize().height});
    }
}

void ZhaoXiangView::shoot() {
    tellParent("game_onSave_start");
    // Hidden during onSave(), so that the overlay is not in the photo.
    setVisible(false);
    buttonLayer().onSave();
    setVisible(true);
    tellParent("game_onSave_end");
    after(kResetDelay, [this] { setZoom(0); });
}

void ZhaoXiangView::cancel() {
    sounds().playClickTool();
    after(kResetDelay, [this] {
        // Both calls need the parent, so the removal comes last.
        setZoom(0);
        tellParent(kCancelled);
        removeFromParent();
    });
}

}  // namespace bonbon

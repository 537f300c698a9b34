/*
 * Puts a bobbing hand at the target's window position at the time of the call, and fades it out on
 * request.
 */
#include "kit/GuideArrow.h"

#include "Layers.h"
#include "Motions.h"
#include "SoundManager.h"

namespace bonbon {
namespace {

constexpr float kFadeSeconds = 0.3f;

}  // namespace

GuideArrow& GuideArrow::initWithRotation(float rotation, const Node& target) {
    sounds().playEffect("dianji.mp3");
    GuideArrow& pointer = effectLayer().add<GuideArrow>();
    Sprite& hand = pointer.add<Sprite>("head_guide.png");
    // The glove is drawn pointing up; here it stands on its fingertip.
    hand.setAnchor({0.5f, 1});
    // The flip turns about the top edge, where the anchor is, so the fingertip stays on the
    // pointer's origin and the rotation swings round it.
    hand.setScaleY(-1);
    hand.run(bob(0.5f, {0, 20}));

    pointer.setName("GuideArrow");
    pointer.setRotation(rotation);
    pointer.setScale(smallScale());
    pointer.setWindowPosition(target.getWindowPosition());
    pointer.setOpacity(0);
    pointer.run(fadeIn(kFadeSeconds));
    return pointer;
}

void GuideArrow::FadeToRemove() {
    // Stops a fade-in that may still be running against the fade-out.
    stopAllActions();
    run(sequence(fadeOut(kFadeSeconds), removeSelf()));
}

}  // namespace bonbon

/*
 * Slides the buttons in one after another, accepts touches half a second later and lets each
 * button bring or send away the figure with its tag. A button's opacity is also its state: only at
 * kOpaque does it react.
 */
#include "kit/BRELKAMOToolView.h"

#include "Motions.h"
#include "story/EffectManager.h"

namespace bonbon {
namespace {

constexpr float kColumnX = 80;
constexpr float kSlideSeconds = 0.1f;
constexpr float kReadySeconds = 0.5f;
// A button rests for as long as its friend is on the way.
constexpr float kWalkSeconds = 0.5f;

}  // namespace

void BRELKAMOToolView::onRun() {
    loadUI("c_csb/zhaoxiang_ui.csb", ALIGNTYPE::BottomLeft);
    for (Node* button : child("root").getChildren()) {
        if (button->getTag() == 1) button->setOpacity(kOpaque);
        // Starting at -80 and moving by 160, a button ends at 80. The one with tag 3 sets off
        // after 0.3 seconds.
        button->setX(-kColumnX);
        button->run(sequence(delay(static_cast<float>(button->getTag()) * kSlideSeconds), doudou(),
                             engine::moveBy(kSlideSeconds, {2 * kColumnX, 0})));
    }
    after(kReadySeconds, [this] { touchEnabled = true; });
}

bool BRELKAMOToolView::onTouchBegan(const Touch& touch) {
    if (!touchEnabled) return false;
    for (Node* button : child("root").getChildren()) {
        if (hits(touch, *button) && button->getOpacity() == kOpaque) toggleFriend(*button);
    }
    return false;
}

void BRELKAMOToolView::toggleFriend(Node& button) {
    effects().playToFlatToInit(button);
    button.setOpacity(kBusy);
    // The rest lasts as long as the walk, so a second tap can't turn a figure round halfway.
    button.after(kWalkSeconds, [&button] { button.setOpacity(kOpaque); });

    Node& figure = childOf(*getParent(), "friend", button.getTag());
    if (figure.isVisible()) {
        effects().OutRole(figure, ENTER_DIRECTOR::Right, kWalkSeconds);
    } else {
        effects().EnterRole(figure, ENTER_DIRECTOR::Right, kWalkSeconds);
    }
}

}  // namespace bonbon

/*
 * Runs the two counters behind the stage's side bar and shows what they select. The buttons stay
 * hidden until showUI() flies them in. From then on a press raises its button and steps either the
 * backdrop, which the parent stage changes, or the effect, which is built here on the main layer.
 * The flag touchEnabled holds presses back while the buttons move.
 */
#include "game/stage/BRELKAMOZhanShiToolView.h"

#include <fmt/core.h>

#include <iterator>

#include "Layers.h"
#include "SoundManager.h"
#include "game/stage/BRELKAMOZhanShiView.h"
#include "particles/ParticleSystem.h"
#include "story/EffectManager.h"

namespace bonbon {
namespace {

constexpr int kBackdropButton = 1;
// Added to a button's place before it flies in, and taken off again by the flight.
constexpr Vec2 kOffStage{250, 0};
constexpr Vec2 kLift{0, 20};
constexpr float kLiftSeconds = 0.2f;

// An effect is two emitters of one definition, which start at the right and the left edge of the window.
struct StageEffect {
    bool sweeps = false;  // they cross the window, to and fro
    Vec2 rightScale{1, 1};
    Vec2 leftScale{1, 1};
};

constexpr Vec2 kDoubled{2, 2};
constexpr Vec2 kMirrored{-1, 1};
// The order matters: row 0 belongs to quanping1.plist, row 1 to quanping2.plist and so on. A new
// row needs a definition file with the next number.
constexpr StageEffect kEffects[] = {
    {.sweeps = true},                         // starlight
    {.sweeps = true, .leftScale = kDoubled},  // hearts
    {.sweeps = true, .leftScale = kDoubled},  // bubbles
    {.sweeps = true},                         // snow
    {.rightScale = kMirrored},                // blossom
    {.leftScale = kMirrored},                 // fountains of sweets
};

// Takes numbers from 1 to the size of kEffects; 0 would read in front of the table.
void showEffect(int number) {
    const StageEffect& effect = kEffects[number - 1];
    const auto replaceEmitter = [&](const char* name, Vec2 scale, Vec2 home, Vec2 across) {
        // Both effects and presses reuse the names par1 and par2, so removing by name clears the
        // last effect before the new one starts.
        mainLayer().removeChildByName(name);
        ParticleSystem& emitter = mainLayer().add<ParticleSystem>(fmt::format("guanka/quanping{}.plist", number));
        emitter.setName(name);
        emitter.setPosition(home);
        emitter.setScale(scale.x * smallScale(), scale.y * smallScale());
        emitter.setDuration(ParticleSystem::kEndless);
        // Effects that do not sweep stay at their edge, unturned.
        if (!effect.sweeps) return;
        emitter.setRotation(90);
        emitter.run(repeatForever(moveTo(2, across), moveTo(2, home)));
    };
    const Vec2 right = windowSize().at({1, 0.5f});
    const Vec2 left = windowSize().at({0, 0.5f});
    // Home and goal are swapped between the two calls, so sweeping emitters pass each other, two
    // seconds each way.
    replaceEmitter("par1", effect.rightScale, right, left);
    replaceEmitter("par2", effect.leftScale, left, right);
}

}  // namespace

void BRELKAMOZhanShiToolView::onRun() {
    loadUI("c_csb/c_zhanshi_ui.csb", ALIGNTYPE::BottomRight);
    hideChildren(getBar());
}

void BRELKAMOZhanShiToolView::showUI() {
    const auto whoosh = [] { sounds().playAddTool(); };
    for (Node* button : getBar().getChildren()) {
        button->setVisible(true);
        button->moveBy(kOffStage);
        // The tag sets the order: tag 1 starts after 0.2 s and lands at 0.7 s, tag 2 lands at 0.9
        // s. Both are in place when touches are let in after 1 s; a tag of 3 would land too late,
        // at 1.1 s.
        button->run(
            sequence(delay(static_cast<float>(button->getTag()) * 0.2f), whoosh, engine::moveBy(0.5f, -kOffStage)));
    }
    enableTouchAfter(1);
}

bool BRELKAMOZhanShiToolView::onTouchBegan(const Touch& touch) {
    // While touch is off nothing is hit, and the touch is passed on as unhandled.
    Node* button = touchEnabled ? firstHit(touch, getBar().getChildren()) : nullptr;
    if (!button) return false;

    effects().playToFlatToInit(*button);
    sounds().playClickTool();
    raise(*button);
    sounds().playEffect("xiaochenggong.mp3");
    enableTouchAfter(kLiftSeconds);
    if (button->getTag() == kBackdropButton) {
        nextBackdrop();
    } else {
        nextEffect();
    }
    return true;
}

void BRELKAMOZhanShiToolView::raise(Node& button) {
    // The old button is looked up before selectedTag changes, or it would stay raised. Pressing
    // the raised button again gives it both moves, 20 down and 20 up, which add up to nothing.
    if (Node* raised = getBar().getChildByTag(selectedTag)) raised->run(engine::moveBy(kLiftSeconds, -kLift));
    button.run(engine::moveBy(kLiftSeconds, kLift));
    selectedTag = button.getTag();
}

// A pending timer is not cancelled, so waits must not overlap. Presses keep to this, because they
// need the flag that the last timer sets.
void BRELKAMOZhanShiToolView::enableTouchAfter(float seconds) {
    touchEnabled = false;
    after(seconds, [this] { touchEnabled = true; });
}

void BRELKAMOZhanShiToolView::nextBackdrop() {
    // Steps 0, 1, 2, 3 and back to 1. The stage starts on backdrop 3, so even the first press
    // brings a change.
    bgIndex = bgIndex % BRELKAMOZhanShiView::kBackdrops + 1;
    if (auto* stage = dynamic_cast<BRELKAMOZhanShiView*>(getParent())) stage->changeSceneWithTag(bgIndex);
}

void BRELKAMOZhanShiToolView::nextEffect() {
    effectIndex = effectIndex % static_cast<int>(std::size(kEffects)) + 1;
    showEffect(effectIndex);
}

}  // namespace bonbon

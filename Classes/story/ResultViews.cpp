/*
 * Runs two closing popups: a panel that drops in with a close button, and a count with buttons to
 * replay or go back. Both ignore touches for the first 0.5 s and clear touchEnabled on an accepted
 * press, so that it is answered once. GameWinView tells its parent at once, while the other passes
 * the word as a callback to removeSUINode(), and only when going back.
 */
#include "story/ResultViews.h"

#include "Motions.h"
#include "ScreenManager.h"
#include "SoundManager.h"
#include "story/EffectManager.h"
#include "story/ParManager.h"
#include "ui/Label.h"

namespace bonbon {
namespace {

constexpr const char* kReplay = "chongwan";
constexpr const char* kBack = "fanhui";

void popInAfter(Node& button, float seconds) {
    button.setVisible(false);
    button.run(sequence(delay(seconds), show(), doudou(), [&button] { effects().playBySmallToBig(button); }));
}

}  // namespace

void GameWinView::onRun() {
    addGrayLayer();
    sounds().playEffect("Tessendrall/renrenhappy.mp3");
    loadUI("c_csb/game_win.csb");
    child("default").setVisible(false);

    Node& panel = child("root");
    const Vec2 height{0, windowInLayout().height};
    // Lifted by a window height and then moved back by the same amount, the panel ends where the
    // layout put it.
    panel.moveBy(height);
    panel.run(easeBackOut(engine::moveBy(0.5f, -height)));
    sounds().playAddTool();

    Node& close = child("close");
    close.setVisible(false);
    close.setScale(0);
    close.run(sequence(
        delay(0.5f), [this] { touchEnabled = true; }, show(), pulse(0.75f, 1.1f, 1)));
}

bool GameWinView::onTouchBegan(const Touch& touch) {
    constexpr float kButtonDiameter = 100;
    Node& close = child("close");
    if (!touchEnabled || !getIsClickNodeCircle(&close, touch.location, kButtonDiameter)) return true;

    touchEnabled = false;
    close.setScaleY(1);
    effects().playToFlatToInit(close);
    sounds().playClickTool();
    child("root").run(sequence(rotateBy(0.35f, 25), engine::moveBy(0.5f, {0, windowInLayout().height})));
    // The 0.85 s are the 0.35 s tilt plus the 0.5 s flight, so the view stays until its panel has
    // left.
    run(sequence(delay(0.85f), removeSelf()));
    tellParent("game_win");
    return true;
}

void BRELKAMOButterFlyEndView::onRun() {
    addGrayLayer();
    sounds().playEffect("tanchukuang.mp3");
    loadUI("c_csb/game_end.csb");
    after(0.5f, [this] { touchEnabled = true; });
    popInAfter(child(kReplay), 0.5f);
    popInAfter(child(kBack), 0.7f);
}

// The label comes with the layout, so this has to be called after onRun().
void BRELKAMOButterFlyEndView::setCount(int count) {
    endCount = count;
    child<Label>("count").setString(GameHelper::IntToString(count));
}

bool BRELKAMOButterFlyEndView::onTouchBegan(const Touch& touch) {
    if (!touchEnabled || !pressFirstHit(touch, {&child(kReplay), &child(kBack)})) return true;

    touchEnabled = false;
    effects().playToFlatToInit(*getClickNode());
    particles().addWanChengXiaoParticle(*getClickNode(), true);
    after(0.5f, [this] {
        // The pressed node is still the one from the touch, because touchEnabled has kept later
        // presses out.
        if (isClickNode(kReplay)) return screens().changeScene(screens().getCurrentScene(), true);
        removeSUINode(*this, ADD_UI_TYPE::Pop, [this] { tellParent("end_over"); });
    });
    return true;
}

}  // namespace bonbon

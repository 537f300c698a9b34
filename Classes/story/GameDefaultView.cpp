/*
 * Dims the screen, brings in the title and a spinning replay button, and restarts the current
 * scene once that button is pressed.
 */
#include "story/GameDefaultView.h"

#include "DataManager.h"
#include "ScreenManager.h"
#include "SoundManager.h"
#include "story/EffectManager.h"

namespace bonbon {

void GameDefaultView::onRun() {
    addGrayLayer();
    sounds().playEffect("default.mp3");
    loadUI("c_csb/shibai.csb");

    Node& title = child("lose");
    title.setOpacity(0);
    title.run(sequence(delay(0.5f), fadeIn(0.5f)));

    Node& replay = child("replay");
    replay.setScale(0);
    replay.run(sequence(delay(0.5f), spawn(easeBackOut(scaleTo(0.5f, 1)), rotateBy(0.5f, 360))));

    sounds().playClickToolDouDou();
    // Both entrances wait 0.5 s and last 0.5 s, so a press counts only once the button has its
    // full size.
    after(1, [this] { touchEnabled = true; });
}

bool GameDefaultView::onTouchBegan(const Touch& touch) {
    constexpr float kButtonDiameter = 100;
    Node& replay = child("replay");
    if (touchEnabled && getIsClickNodeCircle(&replay, touch.location, kButtonDiameter)) {
        // Cleared first, so that a second press cannot ask for another scene change.
        touchEnabled = false;
        gameState().set_replay(true);
        effects().playToFlatToInit(replay);
        sounds().playClickTool();
        screens().changeScene(screens().getCurrentScene(), true);
    }
    return true;
}

}  // namespace bonbon

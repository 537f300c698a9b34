/*
 * Plays the two openings of a game, a clapperboard and a countdown, as chains of timed actions
 * that end in leaveWithWord(). The clapperboard drops in by itself and waits for a tap before its
 * second chain. The countdown waits for action_play(), which needs the node that onRun() adds.
 */
#include "story/StartViews.h"

#include "Motions.h"
#include "SoundManager.h"
#include "layout/SceneFile.h"
#include "story/EffectManager.h"
#include "story/Leaving.h"

namespace bonbon {
namespace {

constexpr float kFlightSeconds = 0.5f;
constexpr float kClapSeconds = 0.3f;
constexpr float kArmShut = 18.63f;

constexpr const char* kCountdownFile = "game_ui/csb/action_node_anim.csb";
constexpr const char* kCountdown = "action_node_anim";

}  // namespace

void GameStartView::onRun() {
    loadUI("c_csb/game_start.csb");
    Node& board = child("start");
    const Vec2 height{0, windowInLayout().height};
    // The board starts one window height above its place and tilted by -30, so the moves by
    // -height and by 30 bring it exactly back to the layout's pose.
    board.moveBy(height);
    board.setRotation(-30);
    sounds().playAddTool();

    const auto enable = [this] { touchEnabled = true; };
    board.run(sequence(engine::moveBy(kFlightSeconds, -height), easeBackOut(rotateBy(0.3f, 30)), enable,
                       breathe(0.5f, 1.05f)));
}

bool GameStartView::onTouchBegan(const Touch& touch) {
    Node& board = child("start");
    if (!touchEnabled || !hits(touch, board)) return false;

    // Cleared first, so that a second tap cannot start the chain again.
    touchEnabled = false;
    effects().playToFlatToInit(board);
    const auto clap = [this] { child("daban").run(rotateTo(kClapSeconds, kArmShut)); };
    const auto flyOff = [this] {
        sounds().playAddTool();
        child("start").run(engine::moveBy(kFlightSeconds, {0, windowInLayout().height}));
        // The wait is as long as the flight, so the owner gets its word when the board is out of
        // sight.
        after(kFlightSeconds, [this] { leaveWithWord(*this, "game_start"); });
    };
    run(sequence(delay(0.3f), clap, sound("Tessendrall/daban.mp3"), delay(kClapSeconds), flyOff));
    return false;
}

void GameActionView::onRun() {
    addGrayLayer();
    run(sequence(delay(0.5f), sound("Tessendrall/daoshu.mp3")));
    setScale(smallScale());
    addChild(loadScene(kCountdownFile)).setName(kCountdown);

    // The dimming shrinks with this view, and would leave the edge of a small window bare.
    Node& dimming = child("grayLayer");
    dimming.setWindowPosition(windowCentre());
    stretchTo(dimming, windowInLayout() * 2);
}

void GameActionView::action_play() {
    Node& countdown = child(kCountdown);
    countdown.run(timeline(kCountdownFile, {.animation = "action"}));
    countdown.setWindowPosition(windowCentre());
    after(3.5f, [this] { leaveWithWord(*this, "action_anim_over"); });
}

}  // namespace bonbon

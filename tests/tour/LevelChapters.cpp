// The timed levels, make-up, the stage and what promotes other apps.
#include "game/players/FireworksPlayer.h"
#include "game/players/FishingPlayer.h"
#include "game/players/MakeUp.h"
#include "game/players/StagePlayer.h"
#include "game/players/Story.h"
#include "game/players/VolcanoPlayer.h"
#include "io/Files.h"
#include "tour/Tour.h"

namespace bonbon {
namespace {

using enum CURRENTSCENE;

// The tours below play a level once to win and once to lose, and take this view as the sign of the
// loss.
bool isLost() {
    return GameTest::findView<GameDefaultView>() != nullptr;
}

TEST_F(Tour, fishing) {
    visit(Fishing);
    hearStory();
    wait(2.5f);
    snap("rod");
    angler::handOverRod();
    film("tip", 1.3f, 3);
    angler::closeTip();
    film("cast", 0.6f, 5);
    for (int catches = 0; catches < 15; ++catches) angler::catchOne();
    film("won", 1, 3);
    wait(3);

    // Enters the level afresh within the same launch, this time to lose it.
    screens().changeScene(Fishing, false);
    hearStory();
    angler::handOverRod();
    angler::closeTip();
    // The position is read right before the press, with no step between, so the swimmer cannot
    // have moved on.
    tap(required<Node>(angler::waitForSwimmer(true), "a dangerous swimmer").getWindowPosition());
    film("lost", 0.8f, 6);
    wait(5.5f);
}

TEST_F(Tour, fireworks) {
    visit(Fireworks);
    wait(8);
    snap("comic");
    film("opening", 2.4f, 2);
    fireworks::getStarted();
    film("play", 2.1f, 4);
    fireworks::burstCandies(20);
    fireworks::waitForTimeUp();
    film("won", 1, 3);
    wait(3);

    screens().changeScene(Fireworks, false);
    fireworks::getStarted();
    // Nothing is played after the start, so the level runs out by itself. That may take longer
    // than the default limit of 30 seconds. The result is not checked: if no loss comes, the tour
    // goes on and the picture shows it.
    stepUntil(isLost, 90);
    wait(1.5f);
    snap("lost");
}

TEST_F(Tour, volcano) {
    visit(Volcano);
    hearStory();
    wait(4);
    snap("tip");
    film("play", 1.6f, 4);
    volcano::playToWin();
    film("won", 1, 3);
    wait(3);

    screens().changeScene(Volcano, false);
    hearStory();
    volcano::closeTip();
    film("heating", 14, 2);
    // The node's opacity rising above 0 marks the start of the eruption, so the filming begins
    // there and not after a fixed time.
    stepUntil([] { return node("yanjiang").getOpacity() > 0; }, 120);
    film("eruption", 0.6f, 3);
    stepUntil(isLost, 10);
    wait(1.5f);
    snap("lost");
}

TEST_F(Tour, makeup) {
    visit(MakeUp);
    makeup::begin();
    snap("bare");
    for (const char* brush : {"jiemao", "yanying", "saihong", "meibi"}) {
        makeup::pick(brush, 2);
        film(brush, 1.5f, 1);
        // Brushes need painting after the pick, while the tools in the next loop are only picked
        // and given time to settle.
        makeup::paintAll(brush);
    }
    for (const char* tool : {"toufa", "tongkong", "xianglian", "yifu", "xiezi"}) {
        makeup::pick(tool, 3);
        wait(0.6f);
        snap(tool);
    }
    wait(1);
    tap("btn_ok");
    film("done", 1, 3);
    wait(3);
}

// Every item of every list is worn once.
TEST_F(Tour, wardrobe) {
    visit(MakeUp);
    makeup::begin();
    for (int item = 1; item <= 8; ++item) {
        // Each pass changes all nine lists, so 8 passes with two snaps each cover the 72 items in
        // 16 snaps.
        for (const char* tool : {"xiezi", "yifu", "xianglian", "toufa", "tongkong"}) makeup::pick(tool, item);
        for (const char* brush : {"jiemao", "yanying", "saihong", "meibi"}) {
            makeup::pick(brush, item);
            makeup::paintAll(brush);
        }
        wait(1.5f);
        snap("face");
        makeup::openList("xiezi");
        wait(1);
        snap("outfit");
    }
}

TEST_F(Tour, stage) {
    visit(Stage);
    film("arrival", 1, 2);
    stage::begin();
    // Backdrop and effect move on together, so the six passes show six pairings and not every
    // combination.
    for (int effect = 1; effect <= 6; ++effect) {
        tapPicture("stage/next_backdrop.png");
        wait(0.3f);
        tapPicture("stage/next_effect.png");
        wait(2);
        snap("effect");
    }
    stage::openCamera();
    snap("camera");
    stage::dragKnob(200);
    snap("zoom");
    stage::pressShutter();
    film("photo", 1, 2);
    wait(1);
    stage::savePhoto(headless.java(), writablePath("photo.png"));
    wait(1);
}

TEST_F(Tour, promotion) {
    visit(Title);
    fetchApps();
    wait(8);
    snap("title");
    snapPromotion();
}

TEST_F(Tour, offline) {
    // Unlike the promotion tour, this one never calls fetchApps, so it shows the promotion without
    // fetched apps.
    launchInto(Title);
    wait(2);
    snapPromotion();
}

}  // namespace
}  // namespace bonbon

/*
 * Runs a timed tapping level. The end of the comic, or a replay without it, leads to "play", which
 * launches a waiting tutorial candy while get_gk3_yindao() is false and otherwise goes straight to
 * game_start(). From then on update() adds up the time, launches candies and judges the result. A
 * tap reaches burst(), which raises hits, while a candy that finishes its flight raises missed;
 * their sum sets the pace of the launches.
 */
#include "game/fireworks/BRELKAMOLiHuaView.h"

#include <fmt/core.h>

#include <algorithm>

#include "Clouds.h"
#include "DataManager.h"
#include "SoundManager.h"
#include "core/Random.h"
#include "game/LevelFrame.h"
#include "game/fireworks/BRELKAMOLiHuaGuoChangView.h"
#include "kit/HeadManager.h"
#include "story/EffectManager.h"
#include "story/ParManager.h"

namespace bonbon {
namespace {

constexpr const char* kComic = "guochang_view";
constexpr const char* kTutorialCandy = "candy_test";

constexpr Ticks kLevelTime = toTicks(60);
constexpr int kGoal = 20;
constexpr int kCandyKinds = 12;
constexpr int kFireworkKinds = 5;
constexpr float kCandyScale = 0.35f;
constexpr float kCandyDiameter = 120;

enum class Flight { FromLeft, FromRight, Up, Count };

// The wait in seconds shrinks by 0.05 with each candy that is gone: 2 at the start, 1 after 20,
// and 0.3 from 34 on, where the lower bound holds.
Ticks launchInterval(int candiesGone) {
    return toTicks(std::max(0.3, 2 - 0.05 * candiesGone));
}

// The candy's position at these fractions of the window.
Vec2 placeAt(const Node& candy, Vec2 fraction) {
    // The result is in the parent's coordinates, so the candy must have been added to its parent
    // first.
    return candy.toParent(windowSize().at(fraction));
}

// These two put the candy at its start, and give its flight.
Action arcAcross(Node& candy, float fromX) {
    candy.setPosition(placeAt(candy, {fromX, 0.5f}));
    const float height = 0.2f * windowSize().height / bigScale();
    // 1 - fromX mirrors the start: a candy from 0 lands at 1, and one from 1 lands at 0.
    return easeInOut(0.5f, jumpTo(2, placeAt(candy, {1 - fromX, 0.5f}), height));
}

Action riseTo(Node& candy, Vec2 top, float seconds) {
    candy.setPosition(placeAt(candy, {top.x, 0}));
    return easeOut(3, moveTo(seconds, placeAt(candy, top)));
}

Action drawFlight(Node& candy) {
    switch (static_cast<Flight>(randomBelow(static_cast<int>(Flight::Count)))) {
        case Flight::FromLeft: return arcAcross(candy, 0);
        case Flight::FromRight: return arcAcross(candy, 1);
        default: return riseTo(candy, {0.3f + 0.01f * static_cast<float>(randomBelow(50)), 1}, 1.5f);
    }
}

}  // namespace

void BRELKAMOLiHuaView::onRun() {
    loadBackground("c_csb/c_lv3_bj.csb", ALIGNTYPE::Centre, SCALETYPE::Big, kBackdropZ);
    LevelClock(*this).placeHidden();
    LevelBar(*this).placeHidden();

    if (gameState().takeReplay()) {
        after(kOpeningSeconds, [this] {
            sounds().stopBgSound();
            startMusicAndPlay();
        });
    } else {
        add<BRELKAMOLiHuaGuoChangView>().setName(kComic);
    }
}

void BRELKAMOLiHuaView::callback(const std::string& word) {
    if (word == "guochang_end") {
        sounds().stopBgSound();
        effects().addZhuanChang();
        after(0.5f, [this] { removeChildByName(kComic); });
        after(2, [this] { startMusicAndPlay(); });
    } else if (word == "play") {
        playing = true;
        gameState().get_gk3_yindao() ? game_start() : shoot_candy();
    }
}

void BRELKAMOLiHuaView::startMusicAndPlay() {
    sounds().playBgSound("sound/bg_gk3.mp3");
    callback("play");
}

void BRELKAMOLiHuaView::game_start() {
    // Set before update() launches anything, so that shoot_candy() sends candies past instead of
    // making them wait.
    gameState().set_gk3_yindao(true);
    scheduleUpdate();
    LevelClock(*this).slideIn();
    child("jdt").setScale(0.75f);
    LevelBar(*this).slideIn();
}

void BRELKAMOLiHuaView::game_end(bool win) {
    win ? particles().addTongGuanPar() : loseLevel(*this);
}

void BRELKAMOLiHuaView::update(float seconds) {
    driftClouds(*this);
    if (gameOver) return;

    elapsed += toTicks(seconds);
    // The goal is judged here alone, so 20 early hits do not end the level before its time.
    if (elapsed >= kLevelTime) {
        playing = false;
        // Set before game_end(), so that later frames only move the clouds and candies still in
        // flight no longer count as missed.
        gameOver = true;
        return game_end(hits >= kGoal);
    }
    LevelClock(*this).show(elapsed, kLevelTime);
    // Capped at the goal: 7 hits give 35, and 23 still give 100.
    const int percent = std::min(hits, kGoal) * 100 / kGoal;
    LevelBar(*this).setPercent(static_cast<float>(percent));

    launchTimer += toTicks(seconds);
    if (launchTimer >= launchInterval(missed + hits)) {
        launchTimer = 0;
        shoot_candy();
    }
}

void BRELKAMOLiHuaView::shoot_candy() {
    candyIndex = candyIndex % kCandyKinds + 1;
    Sprite& candy = child("yanhua_root").add<Sprite>(fmt::format("lv3/c_tangguo_{}.png", candyIndex));
    candy.setScale(kCandyScale);
    candy.setTag(candyIndex);
    sounds().playTimeEffect("Tessendrall/lihua.mp3", 0.75f);
    gameState().get_gk3_yindao() ? flyPast(candy) : flyAndWait(candy);
}

void BRELKAMOLiHuaView::flyAndWait(Node& candy) {
    // Taps are refused until the candy has come to rest, when the hand appears as well.
    playing = false;
    candy.setName(kTutorialCandy);
    candy.run(sequence(riseTo(candy, {0.5f, 0.75f}, 1), [this, &candy] {
        playing = true;
        hands().addClickHead(candy);
    }));
}

void BRELKAMOLiHuaView::flyPast(Node& candy) {
    // Reached only at the end of the flight; burst() removes a tapped candy earlier, so none
    // counts as both hit and missed.
    const auto countMiss = [this] {
        if (!gameOver) ++missed;
    };
    candy.setName("candy");
    candy.run(sequence(drawFlight(candy), countMiss, removeSelf()));
}

bool BRELKAMOLiHuaView::onTouchBegan(const Touch& touch) {
    if (!playing) return false;
    Sprite* topmost = nullptr;
    // A later child replaces an earlier one, so a tap on overlapping candies bursts one. The burst
    // waits for the loop's end because it removes a child.
    for (Node* candy : child("yanhua_root").getChildren()) {
        if (getIsClickNodeCircle(candy, touch.location, kCandyDiameter)) topmost = dynamic_cast<Sprite*>(candy);
    }
    if (topmost) burst(*topmost);
    return false;
}

void BRELKAMOLiHuaView::burst(Sprite& candy) {
    if (candy.getName() == kTutorialCandy) {
        hands().removeClickHead();
        game_start();
    } else {
        ++hits;
    }
    sounds().playEffect("Tessendrall/yanhua.mp3");
    particles().addParticle(fmt::format("Tessendrall/{}.plist", randomBelow(kFireworkKinds) + 1), candy);
    dropPieces(candy);
    // Last, because the particle and the pieces still take their place and picture from the candy.
    candy.removeFromParent();
}

// One falls to the left, one more or less straight down and one to the right; they stay where they land.
void BRELKAMOLiHuaView::dropPieces(const Sprite& candy) {
    struct Drift {
        float from;
        float way;
    };
    // With 0 to 299 drawn, the pieces drift by -50 to -349, -150 to 149 and 50 to 349.
    constexpr Drift kDrifts[] = {{-50, -1}, {-150, 1}, {50, 1}};
    constexpr int kDriftRange = 300;
    constexpr int kGroundDepth = 150;

    for (const Drift& drift : kDrifts) {
        Sprite& piece = child("diaoluo_root").add<Sprite>(candy.getTexture());
        piece.setName("unuse_sp");
        piece.setWindowPosition(candy.getWindowPosition());
        piece.setScale(candy.getScaleX());
        const auto ground = static_cast<float>(randomBelow(kGroundDepth));
        const float aside = drift.from + drift.way * static_cast<float>(randomBelow(kDriftRange));
        piece.run(moveTo(1.5f, {piece.getX() + aside, ground}));
    }
}

}  // namespace bonbon

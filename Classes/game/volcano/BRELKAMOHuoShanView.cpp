/*
 * Runs the volcano level as a race between rising heat and the clock. The story's word opens the
 * tip, the tip's word calls startPlay(), and the first candies follow. From then on update() adds
 * a degree each second and derives smoke, alarm and heat bar from heat, while xiaoshu() takes some
 * off. Either the time or the heat leads to game_end(), which stops play and shows the win or the
 * eruption.
 */
#include "game/volcano/BRELKAMOHuoShanView.h"

#include <fmt/core.h>

#include <algorithm>

#include "Clouds.h"
#include "Layers.h"
#include "SoundManager.h"
#include "game/LevelFrame.h"
#include "game/volcano/BRELKAMOHuoShanTiShiView.h"
#include "kit/HeadManager.h"
#include "story/ParManager.h"

namespace bonbon {
namespace {

constexpr const char* kStory = "10_10";

constexpr Ticks kLevelTime = toTicks(90);
constexpr Ticks kHintAfter = toTicks(4);

constexpr int kCooling = 5;
// From here on the alarm is on; it is also the most that still wins.
constexpr int kAlarmHeat = 100;
// Reaching this loses at once, whatever time is left.
constexpr int kEruptionHeat = 120;
// The smoke has the stages 1 to 3, and none at the eruption.
constexpr int kHeatPerStage = 40;
constexpr int kCool = 1;
// Serves both as the stage without smoke and as the number of the erupting face.
constexpr int kErupting = 0;

constexpr float kSpinSeconds = 0.5f;
constexpr const char* kSpinSound = "dakai_xuanzhuan.mp3";

// How the board comes and goes.
Action spinTo(float scale) {
    return spawn(easeBackOut(scaleTo(kSpinSeconds, scale)), rotateBy(kSpinSeconds, 360));
}

void rain() {
    ParticleSystem& shower = effectLayer().addChild(ParticleSystem::makeRain());
    shower.setScale(bigScale());
    shower.setWindowPosition(windowSize().at({0.5f, 1}));
    shower.finishAt(1.75f);
}

}  // namespace

void BRELKAMOHuoShanView::onRun() {
    loadBackground("c_csb/c_lv4_bj.csb", ALIGNTYPE::Centre, SCALETYPE::Big, kBackdropZ);
    loadUI("c_csb/c_lv4.csb");
    centreBoard();
    LevelClock(*this).placeHidden(std::trunc(safeArea().left()));
    LevelBar(*this).placeHidden();
    // Shrunk to nothing, so that startPlay() can spin it open.
    child("root_kuang").setScale(0);

    Node& glow = child("hongguang");
    // Covers the whole window but stays transparent until the alarm fades it in.
    stretchTo(glow, windowInLayout());
    glow.setOpacity(0);

    every(0.02f, [this] { yun_update(); });
    openWithStory(*this, kStory);
}

void BRELKAMOHuoShanView::yun_update() {
    driftClouds(*this);
}

void BRELKAMOHuoShanView::callback(const std::string& word) {
    if (word == kStory) addSUINode(make<BRELKAMOHuoShanTiShiView>());
    if (word == BRELKAMOHuoShanTiShiView::kClosed) startPlay();
}

void BRELKAMOHuoShanView::startPlay() {
    child("root_kuang").run(spinTo(0.8f));
    sounds().playEffect(kSpinSound);
    LevelClock(*this).slideIn();
    LevelBar(*this).slideIn();
    sounds().playEffect("Tessendrall/ready_go.mp3");
    // The clock starts when these first candies have settled.
    after(kSpinSeconds, [this] { refresh_butter(); });
}

void BRELKAMOHuoShanView::update(float seconds) {
    const Ticks passed = toTicks(seconds);
    elapsed += passed;
    // Time is checked before this frame's heat is added. When it runs out, a heat of 100 wins and
    // 101 loses.
    if (elapsed >= kLevelTime) return game_end(heat <= kAlarmHeat);

    idleTimer += passed;
    // The timer also runs while candies move, so a hint that falls due then waits for the board to
    // settle.
    if (idleTimer >= kHintAfter && settled) {
        idleTimer = 0;
        isDieGame(true);
    }

    secondTimer += passed;
    // A frame adds one degree at most, however long it took.
    if (secondTimer >= kTicksPerSecond) {
        secondTimer = 0;
        ++heat;
    }

    showSmoke();
    if (heat >= kAlarmHeat) soundAlarm();
    LevelClock(*this).show(elapsed, kLevelTime);
    // The bar is full at the eruption: heat 60 shows as 50 percent.
    LevelBar(*this).setPercent(static_cast<float>(heat) * 100 / kEruptionHeat);
    if (heat >= kEruptionHeat) game_end(false);
}

void BRELKAMOHuoShanView::showSmoke() {
    // Heat 0 to 39 gives stage 1, 40 to 79 stage 2, 80 to 119 stage 3, and 120 the eruption.
    // Cooling from 82 to 77 leads back to stage 2.
    const int stage = heat < kEruptionHeat ? heat / kHeatPerStage + 1 : kErupting;
    if (stage == volcanoStage) return;

    volcanoStage = stage;
    // Must come before the new smoke is added, because it ends every emitter at that spot.
    stopSmoke();
    if (stage == kErupting) return;
    particles().addNodeParticle(fmt::format("Tessendrall/yan{}.plist", stage), child("huoshanpar_pos"));
    showFace(stage);
}

void BRELKAMOHuoShanView::stopSmoke() {
    for (Node* each : child("huoshanpar_pos").getChildren()) {
        if (auto* smoke = dynamic_cast<ParticleSystem*>(each)) smoke->finishAt(0);
    }
}

void BRELKAMOHuoShanView::showFace(int stage) {
    child<Sprite>("lian").setPicture(fmt::format("lv4/face_{}.png", stage));
}

void BRELKAMOHuoShanView::soundAlarm() {
    // This runs on each frame while the heat is high; the flag keeps the glow's endless loop from
    // starting over each time.
    if (!alarmOn) {
        alarmOn = true;
        Node& glow = child("hongguang");
        glow.stopAllActions();
        glow.run(repeatForever(fadeTo(0.75f, kOpaque), fadeTo(0.75f, 130)));
    }
    sounds().playTimeEffect("Tessendrall/huoshan.mp3", 3.5f);
    sounds().playTimeEffect("Tessendrall/jingbao.mp3", 0.3f);
}

void BRELKAMOHuoShanView::endAlarm() {
    if (!alarmOn) return;
    alarmOn = false;
    Node& glow = child("hongguang");
    // The loop never ends by itself and would go on changing the opacity during the fade.
    glow.stopAllActions();
    glow.run(fadeOut(1));
}

void BRELKAMOHuoShanView::xiaoshu() {
    // Heat never drops below 0. From 104 it falls to 99 and the alarm ends; from 105 it falls to
    // 100 and the alarm goes on.
    heat = std::max(heat - kCooling, 0);
    if (heat < kAlarmHeat) endAlarm();
    rain();
}

void BRELKAMOHuoShanView::game_end(bool win) {
    hands().removeClickHead();
    hands().removeMoveHead();
    touchEnabled = settled = false;
    setClickNode(nullptr);
    // Otherwise the next frame would find the same condition and end the level again.
    unscheduleUpdate();
    // Has to come before the losing sequence below, which runs on this same view and would be
    // stopped with the rest.
    stopAllActions();

    if (win) {
        child("root_kuang").run(sequence(spinTo(0), [] { particles().addTongGuanPar(); }));
        sounds().playEffect(kSpinSound);
        // A win at exactly 100 still has the alarm on.
        endAlarm();
        showFace(kCool);
    } else {
        child("root_kuang").run(spinTo(0));
        // The eruption comes after 1 s and the level is lost after 3 s. The red glow is left on
        // meanwhile.
        run(sequence(
            delay(1), [this] { erupt(); }, delay(2), [this] { loseLevel(*this); }));
    }
}

void BRELKAMOHuoShanView::erupt() {
    // Needed when time runs out at a heat of 101 to 119: stage 3 still smokes then, whereas at 120
    // showSmoke() has already stopped it.
    stopSmoke();
    showFace(kErupting);
    child("yanjiang").run(spawn(fadeIn(0.2f), easeOut(2, scaleTo(1.5f, 1))));
    sounds().playEffect("Tessendrall/huoshanpenfa2.mp3");
    particles().addPassingParticle("Tessendrall/maoyanjiang.plist", child("huoshanpar_pos"), 1.5f);
}

}  // namespace bonbon

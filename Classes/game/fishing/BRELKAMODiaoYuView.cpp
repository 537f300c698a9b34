/*
 * Runs the fishing level in two phases that castMode tells apart. After the opening story the rod
 * is offered and the swimmers are added; dragging the rod onto the girl opens the tip, and the
 * word "game_start" then turns touches into casts. A cast marks its swimmer, throws the line,
 * hooks at its far end and tosses a harmless catch into the bucket, where land() judges the win; a
 * dangerous one leads to checkFall() and the loss. Fixed delays join these stages, so they must
 * stay in step with the line's motion.
 */
#include "game/fishing/BRELKAMODiaoYuView.h"

#include <fmt/core.h>

#include <cmath>
#include <numbers>

#include "Motions.h"
#include "SoundManager.h"
#include "core/Random.h"
#include "game/LevelFrame.h"
#include "game/fishing/BRELKAMODiaoYuTiShiView.h"
#include "game/fishing/BRELKAMOFishNode.h"
#include "kit/HeadManager.h"
#include "story/EffectManager.h"
#include "story/ParManager.h"

namespace bonbon {
namespace {

constexpr const char* kStory = "8_8";
constexpr const char* kMissSound = "Tessendrall/ao.mp3";
constexpr const char* kSplashSound = "Tessendrall/rushui.mp3";
constexpr const char* kSplash = "Tessendrall/shuizhu.plist";

constexpr float kGirlDiameter = 250;
constexpr float kSwimmerDiameter = 100;
constexpr float kDangerStaysSeconds = 2;

constexpr float kLineAtRest = 0.5f;
constexpr float kThrowSeconds = 0.75f;
constexpr float kReelSeconds = 2;
// Undoes the girl's scale, so that a catch is as large on her line as it was in the water.
constexpr float kBaitScale = 1 / 0.6f;

// The rotation, from 0 to 360, at which something that hangs down points along `way`.
float hangingAngle(Vec2 way) {
    // Straight down gives 0, to the left 90, and to the right -90, which becomes 270.
    const float degrees = std::atan2(-way.x, -way.y) * 180 / std::numbers::pi_v<float>;
    return degrees < 0 ? degrees + 360 : degrees;
}

std::vector<BRELKAMOFishNode*> swimmersIn(const Node& water) {
    std::vector<BRELKAMOFishNode*> swimmers;
    for (Node* each : water.getChildren()) {
        // Taken swimmers drop out by their name; one that is sinking keeps its name and swims on
        // until it is removed.
        auto* swimmer = dynamic_cast<BRELKAMOFishNode*>(each);
        if (swimmer && swimmer->isSwimming()) swimmers.push_back(swimmer);
    }
    return swimmers;
}

BRELKAMOFishNode& addStruggler(Node& parent, int number) {
    auto& struggler = parent.add<BRELKAMOFishNode>();
    struggler.create_zhengzha_fish(number);
    return struggler;
}

}  // namespace

void BRELKAMODiaoYuView::onRun() {
    Node& lagoon = addChild(
        ReaderManager::getActionNodeFromStudio("c_csb/c_lv2_bj.csb", ALIGNTYPE::BottomCentre, SCALETYPE::Small, true),
        kBackdropZ);
    setUIBgNode(&lagoon);
    child("yugan_sy").setVisible(false);
    child("yugan_root").setVisible(false);

    const LevelBar bar(*this);
    bar.placeHidden();
    bar.setPercent(0);

    child("yuxian").setScale(1, kLineAtRest);
    effects().addZhaYan(child("biyan"));
    child("st").run(breathe(0.75f, 1.01f));
    scheduleUpdate();
    child("pubu_par").setWindowPosition(windowSize().at({0.5f, 1}));
    openWithStory(*this, kStory);
}

void BRELKAMODiaoYuView::callback(const std::string& word) {
    if (word == kStory) {
        offerRod();
        for (int number = 1; number <= BRELKAMOFishNode::kKinds; ++number) add_fish(number);
    } else if (word == "game_start") {
        touchEnabled = true;
        castMode = true;
        LevelBar(*this).slideIn();
    }
}

void BRELKAMODiaoYuView::update(float) {
    for (BRELKAMOFishNode* swimmer : swimmersIn(child("fish_root"))) swimmer->swim();

    const LevelBar bar(*this);
    // Whole percent: 7 of 15 give 46. The bar then climbs by one point a frame instead of jumping.
    const int earned = caught * 100 / goal;
    if (bar.getPercent() < static_cast<float>(earned)) bar.setPercent(bar.getPercent() + 1);

    // The hook is no child of the line, which would stretch it.
    child("yugou").setWindowPosition(child("yugou_pos").getWindowPosition());
}

void BRELKAMODiaoYuView::add_fish(int number) {
    constexpr int kLowest = 20;
    constexpr int kDepths = 150;

    auto& swimmer = child("fish_root").add<BRELKAMOFishNode>();
    swimmer.create_fish(number);
    swimmer.setY(static_cast<float>(randomBelow(kDepths) + kLowest));
    // Drawn across the window and converted to the water's coordinates, which needs the swimmer to
    // have its parent already.
    swimmer.setX(swimmer.toParent({static_cast<float>(randomBelow(static_cast<int>(windowSize().width))), 0}).x);

    if (!swimmer.isDangerous()) return;
    // A dangerous swimmer leaves after two seconds and is replaced by one with the same number, so
    // the danger keeps changing its place.
    swimmer.after(kDangerStaysSeconds, [this, &swimmer] {
        swimmer.hide_fish();
        add_fish(swimmer.getTag());
    });
}

bool BRELKAMODiaoYuView::onTouchBegan(const Touch& touch) {
    if (!touchEnabled) return false;
    if (!castMode) return pickUpRod(touch);
    cast(touch.location);
    return false;
}

void BRELKAMODiaoYuView::onTouchMoved(const Touch& touch) {
    if (!isDragging()) return;
    if (getIsClickNodeCircle(&child("st"), getDropPoint(touch), kGirlDiameter)) return handOverRod();
    onDropMove(touch);
}

// ---- The rod.

void BRELKAMODiaoYuView::offerRod() {
    Node& rod = child("yugan_sy");
    // The rod is still overshooting when the hand comes, so the hand starts from where it will rest.
    after(0.5f, [this, shelf = Handle<Node>(rod.getParent()), home = rod.getPosition()] {
        if (shelf) hands().addMoveHead(shelf->toWindow(home), child("st").getWindowPosition());
        touchEnabled = true;
    });
    effects().addToolEffect(rod);
}

bool BRELKAMODiaoYuView::pickUpRod(const Touch& touch) {
    Node& rod = child("yugan_sy");
    if (!hits(touch, rod)) return false;
    setDropNode(&rod);
    onDropBegin(touch, {.scale = 0.5f});
    effects().playShanShuo(child("yugan_root"));
    return true;
}

void BRELKAMODiaoYuView::handOverRod() {
    hands().removeMoveHead();
    Node& heldRod = child("yugan_root");
    // Ends the effect that pickUpRod() started on this rod, which would otherwise go on against
    // the fade.
    heldRod.stopAllActions();
    heldRod.run(fadeIn(0.5f));
    particles().addWanChengXiaoParticle(child("st"), true);
    after(0.5f, [this] { add<BRELKAMODiaoYuTiShiView>(); });
    yuxian_dong();
    child("yugan_sy").setOpacity(0);
    acceptDrop();
}

void BRELKAMODiaoYuView::yuxian_dong() {
    child("yuxian").run(repeatForever(easeInOut(2, rotateTo(1, 10)), easeInOut(2, rotateTo(1, -10))));
}

// ---- A cast.

void BRELKAMODiaoYuView::cast(Vec2 point) {
    // Cleared first, so that after a miss checkFall() does not see the tag of an earlier catch.
    hookedTag = 0;
    BRELKAMOFishNode* swimmer = swimmerAt(point);
    if (swimmer) {
        swimmer->take();
        // Scheduled before throwLine() sets up checkFall() with the same delay, because
        // checkFall() reads the tag that hook() stores. The handle lets hook() receive null if the
        // swimmer has gone.
        after(kThrowSeconds, [this, taken = Handle(*swimmer)] { hook(taken.get()); });
        // Due at 2.75 seconds, when the line has been thrown for 0.75 and reeled in for 2.
        after(kThrowSeconds + kReelSeconds, [this] { tossIntoBucket(); });
    } else {
        run(sequence(delay(kThrowSeconds), sound(kMissSound)));
    }
    throwLine(swimmer ? swimmer->getWindowPosition() : point);
}

// The topmost one. A swimmer that an earlier cast has taken no longer swims, so it is never taken twice.
BRELKAMOFishNode* BRELKAMODiaoYuView::swimmerAt(Vec2 point) const {
    BRELKAMOFishNode* topmost = nullptr;
    for (BRELKAMOFishNode* swimmer : swimmersIn(child("fish_root"))) {
        if (swimmer->isCatchable() && getIsClickNodeCircle(swimmer, point, kSwimmerDiameter)) topmost = swimmer;
    }
    return topmost;
}

void BRELKAMODiaoYuView::throwLine(Vec2 target) {
    Node& line = child("yuxian");
    const Vec2 way = target - line.getWindowPosition();
    if (way.y > 0) return;  // the line cannot be thrown upwards

    // One cast at a time: touches come back when the line is reeled in again.
    touchEnabled = false;
    sounds().playEffect("Tessendrall/fangxian.mp3");
    sounds().playEffect("Tessendrall/zhuandongyugan.mp3");
    line.stopAllActions();
    line.setRotation(hangingAngle(way));
    child("yuer").setRotation(line.getRotation());

    // The line's length on the screen at scale 1; a target 600 away with a full length of 400
    // needs a scale of 1.5.
    const float fullLength = line.getHeight() * child("ren").getScaleX() * smallScale();
    line.run(
        sequence(scaleTo(kThrowSeconds, 1, way.length() / fullLength), scaleTo(kReelSeconds, 1, kLineAtRest), [this] {
            yuxian_dong();
            touchEnabled = true;
        }));
    after(kThrowSeconds, [this] { checkFall(); });
}

void BRELKAMODiaoYuView::hook(BRELKAMOFishNode* swimmer) {
    constexpr int kVoices = 6;
    // A swimmer that has gone or begun to sink counts as a miss; hookedTag stays 0, so the girl is
    // not pulled in.
    if (!swimmer || !swimmer->isCatchable()) {
        sounds().playEffect(kMissSound);
        return;
    }
    hookedTag = swimmer->getTag();
    sounds().playEffect(fmt::format("Tessendrall/fish_voice{}.mp3", randomBelow(kVoices) + 1));

    Node& bait = child("yuer");
    bait.setScale(kBaitScale);
    BRELKAMOFishNode& struggler = addStruggler(bait, hookedTag);
    if (swimmer->headsRight()) struggler.setScaleX(-1);
    if (swimmer->isDangerous()) {
        // Gone after about a second and a half, before tossIntoBucket() looks at the bait two
        // seconds after the hook.
        struggler.after(1, [&struggler] { struggler.hide_fish(); });
    } else {
        // Counted at the hook, while the win waits for land(); checkFall() relies on this to spare
        // a player whose last catch is still on its way.
        ++caught;
    }

    // The replacement has the same number, which keeps that kind in the water.
    add_fish(hookedTag);
    swimmer->removeFromParent();
    sounds().playEffect(randomBelow(2) == 1 ? "Tessendrall/pangxie1.mp3" : "Tessendrall/pangxie2.mp3");
}

void BRELKAMODiaoYuView::tossIntoBucket() {
    constexpr float kSeconds = 1.5f;
    constexpr float kHeight = 120;

    Node* onBait = child("yuer").getChildByName(BRELKAMOFishNode::kStruggling);
    // An empty bait means a miss; a dangerous catch does not go into the bucket.
    if (!onBait || BRELKAMOFishNode::isDangerous(onBait->getTag())) return;

    Node& bucket = child("shuitong");
    // A fresh copy makes the jump because the bait and the bucket are different parents; it takes
    // over the window position before the one on the bait is removed.
    Node& jumper = addStruggler(bucket, onBait->getTag());
    jumper.setWindowPosition(onBait->getWindowPosition());
    onBait->removeFromParent();
    const Action jump = jumpTo(kSeconds, bucket.getContentSize().centre(), kHeight);
    jumper.run(sequence(
        spawn(scaleTo(kSeconds, 0), jump, rotateBy(kSeconds, 180)), [this] { land(); }, removeSelf()));
}

void BRELKAMODiaoYuView::land() {
    particles().addPassingParticle(kSplash, child("shuizi_par_pos"), 0.5f);
    sounds().playEffect(kSplashSound);
    if (caught < goal) return;

    // update() raises the bar by one point a frame and may still be behind.
    LevelBar(*this).setPercent(100);
    clearEvent(true);
    particles().addTongGuanPar();
}

void BRELKAMODiaoYuView::checkFall() {
    constexpr float kInWaterAfter = 7.0f / 3;
    constexpr float kLostAfter = 3;

    // While the winning catch is on its way to the bucket, one more cast cannot lose the level.
    if (hookedTag == 0 || !BRELKAMOFishNode::isDangerous(hookedTag) || caught >= goal) return;

    // The animation takes the place of the girl and her rod; only the line stays, until it snaps.
    Node& girl = child("ren");
    // This also drops the end of throwLine()'s sequence, so touchEnabled stays false and no
    // further cast can begin.
    child("yuxian").stopAllActions();
    for (const char* part : {"st", "ganzi", "ganzi_xian", "ganzi_hualun"}) childOf(girl, part).setVisible(false);
    childOf(girl, "yinying").run(fadeOut(0.5f));
    child("ren_anim_node").addChild(ReaderManager::playOnce("c_csb/d_s.csb"));
    girl.run(sequence(delay(0.75f), fadeOut(0.25f), sound("Tessendrall/aiyou.mp3")));

    after(kInWaterAfter, [this] {
        particles().addParticle(kSplash, child("cshuihua"));
        sounds().playEffect(kSplashSound);
    });
    after(kLostAfter, [this] { loseLevel(*this); });
}

}  // namespace bonbon

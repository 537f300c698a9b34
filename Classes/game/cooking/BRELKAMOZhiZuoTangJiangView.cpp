/*
 * Runs the step in two phases, pouring syrups into a jar and then stirring them. A bottle dropped
 * on the jar's mouth goes through pour(), and after the third clearShelf() and offerSticks() bring
 * out the sticks and a progress bar. A stick dropped on the jar's front becomes the stirrer, and
 * from then on finger moves run through stir() to advanceBar(). The step ends when the finger
 * lifts after stirDone is set.
 */
#include "game/cooking/BRELKAMOZhiZuoTangJiangView.h"

#include <fmt/format.h>

#include <algorithm>

#include "Layers.h"
#include "Motions.h"
#include "SoundManager.h"
#include "kit/HeadManager.h"
#include "story/EffectManager.h"
#include "story/ParManager.h"
#include "ui/LoadingBar.h"

namespace bonbon {
namespace {

constexpr float kMouthDiameter = 120;
constexpr std::array kLayerWords{"di", "zhong", "shang"};

// Counts touch moves while the stirrer is held, whatever their length.
constexpr int kMovesToStir = 255;
// The finger holds the top of the stirrer, whose position is its foot; the foot stays inside this box.
constexpr Vec2 kHandleToFoot{0, -234};
constexpr Rect kFootRange{{-30, 45}, {60, 25}};
constexpr Vec2 kRestPosition{0, 45};
constexpr float kRestTilt = 22;
constexpr const char* kBubbles = "jiaobanpar";

void putLiquidBehindGlass(const Node& bottle) {
    // A negative z draws the child before its parent's own picture.
    childOf(bottle, "yeti").setZ(-1);
}

Node& playPour(int id) {
    Node& pour = ReaderManager::playOnce(fmt::format("c_csb/lv_1_dao_anim{}.csb", id));
    putLiquidBehindGlass(pour);
    pour.run(sequence(delay(0.5f), sound("Tessendrall/kaipinggai.mp3")));
    // The liquid's sound and particles start one second in, just as the layer in fillLayer()
    // begins to fade in.
    pour.after(1.0f, [&pour, id] {
        sounds().playEffect("Tessendrall/daoshui_mofa.mp3");
        particles().addNodeParticle(fmt::format("Tessendrall/tangjiang/tangjiang{}.plist", id),
                                    childOf(pour, "par_pos"));
    });
    return pour;
}

}  // namespace

void BRELKAMOZhiZuoTangJiangView::onRun() {
    addGrayLayer();
    loadUI("c_csb/c_lv1_tangjiang.csb");

    child("kuang_root").setVisible(false);
    for (const Node* bottle : child("wupin_root").getChildren()) putLiquidBehindGlass(*bottle);
    for (Node* stick : sticks()) stick->setVisible(false);
    for (Node* layer : child("yeti_root").getChildren()) layer->setOpacity(0);
    stirrer().setVisible(false);

    // `home` is copied when the lambda is made, before the next line moves the jar, so
    // bringShelf() can send it back to its layout place.
    after(kFadeInSeconds, [this, home = jar().getPosition()] { bringShelf(home); });
    jar().setPosition(centredJarPosition());
}

Vec2 BRELKAMOZhiZuoTangJiangView::centredJarPosition() const {
    // Only x is centred; the jar keeps its height.
    return {jar().toParent(windowCentre()).x, jar().getY()};
}

void BRELKAMOZhiZuoTangJiangView::bringShelf(Vec2 jarHome) {
    addOrderBox().do_enter();
    sounds().playAddTool();
    effects().EnterRole(child("kuang_root"), ENTER_DIRECTOR::Left, 1.0f);
    jar().run(moveTo(0.75f, jarHome));
    after(1.0f, [this] {
        touchEnabled = true;
        hands().addMoveHead(child("yaoshui", firstOrdered()), jarMouth());
    });
}

void BRELKAMOZhiZuoTangJiangView::onPress(const Touch& touch) {
    if (pressFirstHit(touch, {&stirrer()})) {
        // The stirrer may still be swinging back to rest from the last release; without the stop,
        // those actions would pull against the finger.
        stirrer().stopAllActions();
        stirrer().setRotation(0);
    } else if (!stirrer().isVisible() && dragFirstHit(touch, sticks())) {
        particles().addGuideTiShi(jarFront());
    } else if (dragFirstHit(touch, child("wupin_root").getChildren())) {
        hands().removeMoveHead();
        particles().addGuideTiShi(jarMouth());
    }
}

void BRELKAMOZhiZuoTangJiangView::onTouchMoved(const Touch& touch) {
    // The click node stands for the stirrer in hand, set by a press on it or by startStirring().
    if (getClickNode()) stir(touch);
    SubStepView::onTouchMoved(touch);
}

void BRELKAMOZhiZuoTangJiangView::onDragOver(Node& item, Vec2 dropPoint) {
    if (item.getName() == "bangzi") {
        if (getIsClickNode(&jarFront(), dropPoint)) startStirring(item);
    } else if (getIsClickNodeCircle(&jarMouth(), dropPoint, kMouthDiameter)) {
        pour(item);
    }
}

void BRELKAMOZhiZuoTangJiangView::onTouchEnded(const Touch& touch) {
    if (getClickNode()) {
        stirrer().run(spawn(moveTo(0.5f, kRestPosition), rotateTo(0.5f, kRestTilt)));
        if (ParticleSystem* emitter = bubbles()) emitter->finishAt(0);
        // The end waits for the release, so the child may go on stirring after the bar is full.
        if (stirDone) finish();
    }
    SubStepView::onTouchEnded(touch);
}

void BRELKAMOZhiZuoTangJiangView::pour(Node& bottle) {
    const int id = bottle.getTag();
    // Touch stays off for the 2.5 seconds of the pour, so a second bottle cannot arrive before
    // pourCount has moved on.
    touchEnabled = false;
    particles().removeGuideTiShi();
    orderBox().do_reshow(id);
    jarMouth().addChild(playPour(id));
    fillLayer(id);
    acceptDrop();
    // Comes after acceptDrop(), so that the bottle ends up visible on the shelf.
    bottle.setVisible(true);

    after(2.5f, [this] {
        jarMouth().removeAllChildren();
        if (++pourCount == kIngredientsPerStep) return clearShelf();
        touchEnabled = true;
    });
}

void BRELKAMOZhiZuoTangJiangView::fillLayer(int id) {
    // pourCount is raised later, in pour()'s timer, so here it still counts the earlier pours: the
    // first finds 0 and takes layer 1 and the word at index 0.
    Sprite& layer = childTagged<Sprite>(child("yeti_root"), pourCount + 1);
    layer.setPicture(fmt::format("add_tu/lv1/tangjiang/c_{}_{}.png", kLayerWords.at(pourCount), id));
    layer.run(sequence(delay(1.0f), fadeIn(1.0f), [&layer] { particles().addWanChengXiaoParticle(layer, true); }));
}

void BRELKAMOZhiZuoTangJiangView::clearShelf() {
    jar().run(moveTo(1.0f, centredJarPosition()));
    effects().OutRole(child("kuang_root"), ENTER_DIRECTOR::Left, 0.75f);
    closeOrderBox();
    after(0.75f, [this] { offerSticks(); });
}

void BRELKAMOZhiZuoTangJiangView::offerSticks() {
    for (Node* stick : sticks()) effects().addToolEffect(*stick);
    sounds().playAddTool();

    Node& bar = ReaderManager::getNodeFromStudio("c_csb/jdt_node.csb", ALIGNTYPE::None, SCALETYPE::Small);
    progressBar = effectLayer().addChild(bar);
    bar.setName("jdt_node");
    // The bar hangs in the effect layer rather than in this view, so its place is carried over in
    // window coordinates.
    bar.setWindowPosition(child("jdt_pos").getWindowPosition());
    childOf<LoadingBar>(bar, "loading").setPercent(0);
    touchEnabled = true;
}

// The finger that brought the stick goes straight on to stir.
void BRELKAMOZhiZuoTangJiangView::startStirring(const Node& stick) {
    particles().removeGuideTiShi();
    acceptDrop();
    stirrer().setPicture(fmt::format("add_tu/lv1/jiaobanbang/sy_{}.png", stick.getTag()));
    stirrer().setVisible(true);
    for (Node* each : sticks()) effects().removeToolEffect(*each);
    sounds().playAddTool();
    stirrer().setRotation(0);
    // onTouchMoved() stirs only with a click node, so setting it here stands in for a fresh press.
    setClickNode(&stirrer());
}

ParticleSystem* BRELKAMOZhiZuoTangJiangView::bubbles() const {
    // Null until stir() has made the emitter for the first time.
    return dynamic_cast<ParticleSystem*>(child("jiaobanpar_pos").getChildByName(kBubbles));
}

void BRELKAMOZhiZuoTangJiangView::stir(const Touch& touch) {
    if (ParticleSystem* emitter = bubbles()) {
        // The same emitter serves every stroke: a release ends it with finishAt(0), and the next
        // move sets it running again.
        emitter->setDuration(ParticleSystem::kEndless);
    } else {
        particles().addNodeParticle("Tessendrall/jiaoban.plist", child("jiaobanpar_pos")).setName(kBubbles);
    }

    // The touch is at the handle, so the foot lies 234 below: a finger at height 300 in the
    // parent's space puts it at 66.
    const Vec2 foot = stirrer().toParent(touch.location) + kHandleToFoot;
    stirrer().setPosition({std::clamp(foot.x, kFootRange.left(), kFootRange.right()),
                           std::clamp(foot.y, kFootRange.bottom(), kFootRange.top())});
    // Moves arrive faster than the sound should repeat; calls within 0.3 seconds of the last one
    // played are dropped.
    sounds().playTimeEffect("Tessendrall/jiaoban.mp3", 0.3f);
    if (!stirDone) advanceBar();
}

void BRELKAMOZhiZuoTangJiangView::advanceBar() {
    stirDone = ++stirCount == kMovesToStir;
    // Multiplying before dividing keeps the fraction in whole numbers. After 51 of the 255 moves
    // the blend has a fifth of full opacity and the bar shows 20.
    child("blend").setOpacity(static_cast<Opacity>(kOpaque * stirCount / kMovesToStir));
    if (stirDone) particles().addWanChengParticle(jarFront(), true);

    if (!progressBar) return;
    childOf<LoadingBar>(*progressBar, "loading").setPercent(100.0f * static_cast<float>(stirCount) / kMovesToStir);
    // The bar shrinks away and removes itself; stir() stops calling this method once stirDone is
    // set.
    if (stirDone) progressBar->run(sequence(scaleTo(0.5f, 0), removeSelf()));
}

}  // namespace bonbon

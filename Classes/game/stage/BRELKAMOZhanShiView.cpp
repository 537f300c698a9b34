/*
 * Builds the display stage and switches it between looking around and taking a photograph. The
 * side bar calls changeSceneWithTag(), which slides two backdrops at once. A press on the camera
 * button opens the photo view and hides the controls, and that view's word kCancelled, arriving in
 * callback(), brings them back.
 */
#include "game/stage/BRELKAMOZhanShiView.h"

#include <cmath>

#include "ButtonLayer.h"
#include "Motions.h"
#include "SoundManager.h"
#include "services/RateUsView.h"
#include "services/promotion/CaiNiXiHuanView.h"
#include "story/EffectManager.h"
#include "story/ParManager.h"
#include "story/ZhaoXiangView.h"

namespace bonbon {
namespace {

constexpr int kSceneryZ = -2;
constexpr int kCameraZ = 100;
constexpr int kSideBarZ = 900;
constexpr int kBadgeZ = 999;
constexpr const char* kBadge = "rateus_node";
constexpr float kSlideSeconds = 0.75f;

// Moves a backdrop one width to the right, from that many widths off centre.
void slide(Node& backdrop, int z, float widths) {
    const Vec2 width{kLayoutSize.width, 0};
    backdrop.setZ(z);
    backdrop.setPosition(kLayoutSize.centre() + width * widths);
    // A quick second change may find this backdrop still sliding, and the old move would pull
    // against the new one.
    backdrop.stopAllActions();
    backdrop.run(moveTo(kSlideSeconds, backdrop.getPosition() + width));
}

// Crosses the window in the same time as the backdrops, so the sparkles travel with the edge of
// the new one. The emitter runs the closing step itself, so the captured reference is still good
// then.
void sweepSparkles() {
    ParticleSystem& sparkles = particles().addParticle("kaichang/particle_timu.plist", windowSize().at({0, 0.5f}));
    sparkles.setRotation(90);
    sparkles.run(sequence(moveTo(kSlideSeconds, windowSize().at({1, 0.5f})), [&sparkles] { sparkles.finishAt(0); }));
}

}  // namespace

void BRELKAMOZhanShiView::onRun() {
    loadBackground("c_csb/c_zhanshi_bg.csb", ALIGNTYPE::Centre, SCALETYPE::Big, kSceneryZ);
    loadUI("c_csb/c_zhanshi.csb");
    toolView = addChild(make<BRELKAMOZhanShiToolView>(), kSideBarZ);

    wearOutfit();
    addSaveFaceBRELKAMO(kFaceSlot);
    addRatingBadge();
    bringToLife();

    after(1, [this] { toolView->showUI(); });
    // Comes a little after the side bar has begun to fly in, and belongs to the scene rather than
    // to this view.
    after(1.2f, [] { runningScene().add<CaiNiXiHuanView>(); });
}

void BRELKAMOZhanShiView::addRatingBadge() {
    Node& badge = addChild(make<RateUsGameView>(), kBadgeZ);
    badge.moveBy({std::trunc(safeArea().left()), 20});
    // showControls() finds the badge by this name.
    badge.setName(kBadge);
}

void BRELKAMOZhanShiView::bringToLife() {
    Node& camera = getCameraButton();
    camera.setVisible(true);
    camera.setZ(kCameraZ);
    camera.run(breathe(0.75f, 1.05f));

    effects().addZhaYan(child("biyan"));
    // Below its siblings with a z of 0 or more.
    child("nan_yingzi").setZ(-1);
    startBreathing(child("nv"));
    startBreathing(child("nan"));
}

void BRELKAMOZhanShiView::changeSceneWithTag(int backdrop) {
    // Without this check one node would get both slides, and the backdrop on show would jump out
    // to the left and come in again.
    if (backdrop == currentBg) return;
    // With 3 on show and 1 asked for, 3 goes from the centre to the right at z 1, while 1 comes
    // from the left to the centre above it. Both numbers must be tags in the background layout.
    slide(childTagged(*getUIBgNode(), currentBg), 1, 0);
    slide(childTagged(*getUIBgNode(), backdrop), 2, -1);
    sweepSparkles();
    currentBg = backdrop;
}

bool BRELKAMOZhanShiView::onTouchBegan(const Touch& touch) {
    if (!hits(touch, getCameraButton())) return false;
    sounds().playClickTool();
    addSUINode(make<ZhaoXiangView>(), ADD_UI_TYPE::Pop);
    showControls(false);
    return true;
}

void BRELKAMOZhanShiView::callback(const std::string& word) {
    // Other words leave the controls as they are.
    if (word == ZhaoXiangView::kCancelled) showControls(true);
}

void BRELKAMOZhanShiView::showControls(bool shown) {
    getCameraButton().setVisible(shown);
    toolView->setVisible(shown);
    child(kBadge).setVisible(shown);
    // The next button lies outside this view, so it has to be switched separately.
    buttonLayer().setNextVisible(shown, false);
}

}  // namespace bonbon

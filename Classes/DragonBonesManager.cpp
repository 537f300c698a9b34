/*
 * Loads the skeleton data on construction and hands out views that are built, scaled and placed,
 * but not yet attached to a parent.
 */
#include "DragonBonesManager.h"

namespace bonbon {
namespace {

Vec2 placeFor(ALIGNTYPE align, float scaleY) {
    const Vec2 centre = windowCentre();
    // Half the layout's height as scaled: 1000 at a scale of 0.5 gives 250, which puts the
    // animation's edge on the window's edge.
    const float halfHeight = kLayoutSize.height / 2 * scaleY;
    switch (align) {
        case ALIGNTYPE::Centre: return centre;
        case ALIGNTYPE::TopCentre: return {centre.x, windowSize().height - halfHeight};
        case ALIGNTYPE::BottomCentre: return {centre.x, halfHeight};
        default: return {};
    }
}

}  // namespace

void DragonBonesManager::addInitFire() {
    ArmatureFactory& factory = ArmatureFactory::getInstance();
    factory.loadSkeleton("add_tu/lv1/yeti/yeti_ske.json");
    factory.loadAtlas("add_tu/lv1/yeti/yeti_tex.json");
}

DragonBonesView& DragonBonesManager::getActionNodeFromDragonBones(const std::string& name, ALIGNTYPE align,
                                                                  SCALETYPE scale, int playTimes) {
    auto& view = make<DragonBonesView>();
    view.addDragonBonesAnimate(name, playTimes);
    ReaderManager::applyScale(view, scale);
    // Must follow applyScale(), because the place depends on the view's scale.
    view.setPosition(placeFor(align, view.getScaleY()));
    return view;
}

}  // namespace bonbon

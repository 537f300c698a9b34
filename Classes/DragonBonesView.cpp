/*
 * Builds an armature and plays it by naming convention: "yeti" stands for "yeti_armature" and
 * "yeti_animation".
 */
#include "DragonBonesView.h"

#include "skeleton/Skeleton.h"

namespace bonbon {

void DragonBonesView::addDragonBonesAnimate(const std::string& animation, int playTimes) {
    addChild(ArmatureFactory::getInstance().build(animation + "_armature")).play(animation + "_animation", playTimes);
}

}  // namespace bonbon

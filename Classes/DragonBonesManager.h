#pragma once

#include <string>

#include "DragonBonesView.h"
#include "core/Singleton.h"
#include "skeleton/Skeleton.h"

namespace bonbon {

// Loads the game's skeletal animation, the bubbling syrup "yeti", once, and makes views that play it.
class DragonBonesManager : public Singleton<DragonBonesManager> {
public:
    DragonBonesManager() { addInitFire(); }

    void addInitFire();
    // The animation's origin is its middle. Of the alignments it knows the centre and the top and bottom centre.
    DragonBonesView& getActionNodeFromDragonBones(const std::string& name, ALIGNTYPE align = ALIGNTYPE::None,
                                                  SCALETYPE scale = SCALETYPE::None,
                                                  int playTimes = Armature::kAsItsDataSays);
};

}  // namespace bonbon

#pragma once

#include <string>

#include "BaseView.h"

namespace bonbon {

// A view that plays one skeletal animation and takes no touch.
class DragonBonesView : public BaseView {
public:
    // `playTimes` is a count, Armature::kForever or Armature::kAsItsDataSays.
    void addDragonBonesAnimate(const std::string& animation, int playTimes);
};

}  // namespace bonbon

#pragma once

#include "DropView.h"

namespace bonbon {

// A bare view for the end of a step. It has no layout of its own, so it shows nothing and lets every touch through.
class StepEndView : public DropView {
private:
    void onRun() override {
        setUIBgNode(&addChild(make<Node>(), kBackdropZ));
        setUINode(&add<Node>());
    }
};

}  // namespace bonbon

#pragma once

#include "game/cooking/SubStepView.h"

namespace bonbon {

// The candy step: the child slides a jar under one of nine bottles and taps its candy, three times.
class BRELKAMOZhiZuoTangView : public SubStepView {
public:
    BRELKAMOZhiZuoTangView() : SubStepView(CookingStep::kCandy) {}

    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    // The bottles stand this far apart, so a jar that is let go is always near one.
    static constexpr float snapWidth = 71.38f;

    void onRun() override;
    void onPress(const Touch& touch) override;

    void startPlay();
    void pour();
    Node& jar() const { return child("pingzi"); }
    Node& bottleRow() const { return child("mimipeifang_root"); }
    Node& bottle(int id) const { return childTagged(bottleRow(), id); }

    // The only bottle that can pour.
    int currentBottle = 1;
    int pourCount = 0;
};

}  // namespace bonbon

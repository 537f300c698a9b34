#pragma once

#include "game/cooking/SubStepView.h"

namespace bonbon {

// The plant step: the child drags three of nine plants into a box.
class BRELKAMOZhiZuoPeiLiaoView : public SubStepView {
public:
    BRELKAMOZhiZuoPeiLiaoView() : SubStepView(CookingStep::kPlants) {}

private:
    void onRun() override;
    void onPress(const Touch& touch) override;
    void onDragOver(Node& plant, Vec2 dropPoint) override;

    void putInBox(int id);
    Node& box() const { return child("peiliaohe"); }

    int placedCount = 0;
};

}  // namespace bonbon

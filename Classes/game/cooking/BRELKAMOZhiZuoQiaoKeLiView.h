#pragma once

#include "game/cooking/SubStepView.h"

namespace bonbon {

// The chocolate step: the child drags three of nine chocolates onto a plate.
class BRELKAMOZhiZuoQiaoKeLiView : public SubStepView {
public:
    BRELKAMOZhiZuoQiaoKeLiView() : SubStepView(CookingStep::kChocolate) {}

private:
    void onRun() override;
    void onPress(const Touch& touch) override;
    void onDragOver(Node& piece, Vec2 dropPoint) override;

    void bringPlate();
    void putOnPlate(int id);
    Node& plate() const { return child("panzi"); }

    int placedCount = 0;
};

}  // namespace bonbon

#pragma once

#include <array>

#include "game/cooking/Recipe.h"
#include "kit/GameUIView.h"

namespace bonbon {

// The cooking level's tray. A tool dropped on the pot opens its step, and once that is made, pours what it holds.
class BRELKAMOZhiZuoUIView : public GameUIView {
public:
    void offerFirstTool();
    // The tray comes back, and the step's tool fills with what was made.
    void offerProduct(int step, const Ingredients& ids);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void onRun() override;

    void takeDrop();
    void openSubStep(int step);
    void pour(int step);

    std::array<bool, CookingStep::kCount> made{};
};

}  // namespace bonbon

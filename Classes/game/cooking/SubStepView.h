#pragma once

#include <vector>

#include "DropView.h"
#include "game/cooking/BRELKAMOZhiZuoTiShiKuangView.h"
#include "game/cooking/Recipe.h"

namespace bonbon {

// What the five steps of the cooking level share. A step covers the kitchen and takes every touch, hangs up its order
// box, reports three ingredients to it, and leaves behind a fade through black.
class SubStepView : public DropView {
public:
    // How large a dragged thing grows, and how long the fade takes to turn black.
    static constexpr float kLiftedScale = 1.2f;
    static constexpr float kBlackoutSeconds = 0.5f;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;

protected:
    // How long the fade takes to clear once the step is there.
    static constexpr float kFadeInSeconds = 1.5f;

    explicit SubStepView(int step) : step(step) {}

    // A touch has begun while touches are enabled.
    virtual void onPress(const Touch& /*touch*/) {}
    // A dragged item has moved to this drop point; a step that takes it there calls acceptDrop().
    virtual void onDragOver(Node& /*item*/, Vec2 /*dropPoint*/) {}
    // Starts to drag the first of the items that the touch hits, and answers whether one was hit.
    bool dragFirstHit(const Touch& touch, const std::vector<Node*>& items);

    // The ingredient that the hint hand shows.
    int firstOrdered() const;
    // Hangs the box, still hidden, at the layout's "tishikuang_pos".
    BRELKAMOZhiZuoTiShiKuangView& addOrderBox();
    BRELKAMOZhiZuoTiShiKuangView& orderBox() const;
    // Slides the box out, and has it hand in what was used.
    void closeOrderBox();
    // Takes no more touches, fades to black, tells the level and goes.
    void finish();

    bool touchEnabled = false;

private:
    int step;
};

}  // namespace bonbon

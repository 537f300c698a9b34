#pragma once

#include "BaseView.h"
#include "game/cooking/Recipe.h"

namespace bonbon {

// The order box: it shows the three ingredients that a step asks for, ticks them off, and notes what was used.
class BRELKAMOZhiZuoTiShiKuangView : public BaseView {
public:
    static constexpr float kSlideSeconds = 0.75f;

    void initMessage(int orderedStep);
    // One ingredient is used; answers whether the order still asked for it.
    bool do_reshow(int id);
    // Hands what was used to the level, and goes.
    void do_out();

    // Slides in from the top, and out again.
    void do_enter();
    void do_hide();

private:
    void onRun() override;

    void tickOff(int place);

    int step = 0;
    // An entry is cleared when it is ticked off.
    Ingredients requiredIds{};
    Ingredients usedIds{};
};

}  // namespace bonbon

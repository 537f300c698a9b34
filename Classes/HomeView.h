#pragma once

#include "BaseView.h"

namespace bonbon {

// The title screen. The name wipes in, the two friends slide in, and the volcano throws out the start button.
class HomeView : public BaseView {
public:
    // Prepares the sparkle on the edge of the wipe, and starts the wipe a little later.
    void addAnimate();
    void onStart();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void onRun() override;
    void addCornerButtons();

    // One step of the wipe.
    void update(float seconds) override;
    void playFinale();
    void launchStartButton();
};

}  // namespace bonbon

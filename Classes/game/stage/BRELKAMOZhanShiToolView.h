#pragma once

#include "BaseView.h"

namespace bonbon {

// The display stage's side bar: one button steps through the backdrops, the other through the full-screen effects.
class BRELKAMOZhanShiToolView : public BaseView {
public:
    // The buttons fly in one after the other, and a second later they take presses.
    void showUI();

    bool onTouchBegan(const Touch& touch) override;

private:
    void onRun() override;

    Node& getBar() const { return child("bg"); }
    // The button pressed last stands a little higher than the others.
    void raise(Node& button);
    void enableTouchAfter(float seconds);
    void nextBackdrop();
    void nextEffect();

    bool touchEnabled = false;
    // Both count from 1; 0 until the first press.
    int effectIndex = 0;
    int bgIndex = 0;
    int selectedTag = 0;
};

}  // namespace bonbon

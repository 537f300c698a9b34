#pragma once

#include "BaseView.h"

namespace bonbon {

// The panel of a won level. It drops in from the top, and its owner hears "game_win" when it is closed.
class GameWinView : public BaseView {
public:
    bool onTouchBegan(const Touch& touch) override;

private:
    void onRun() override;

    bool touchEnabled = false;
};

// The panel that ends a counting game. One button plays the scene again; after the other its owner hears "end_over".
class BRELKAMOButterFlyEndView : public BaseView {
public:
    void setCount(int count);
    int getCount() const { return endCount; }

    bool onTouchBegan(const Touch& touch) override;

private:
    void onRun() override;

    int endCount = 0;
    bool touchEnabled = false;
};

}  // namespace bonbon

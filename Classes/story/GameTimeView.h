#pragma once

#include "BaseView.h"

namespace bonbon {

// A clock that the player may drag about. When its needle has gone round, its owner hears "game_time_timeout".
class GameTimeView : public BaseView {
public:
    // Shows the clock and starts the needle.
    void setTotalTime(float seconds);
    // The clock shrinks away.
    void stop_time();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void onRun() override;
    void startNeedle();

    float totalTime = 0;
    bool stopped = false;
    bool dragEnabled = true;
};

}  // namespace bonbon

#pragma once

#include "BaseView.h"

namespace bonbon {

// A clapperboard that drops in, claps when it is tapped and flies off. Its owner then hears "game_start".
class GameStartView : public BaseView {
public:
    bool onTouchBegan(const Touch& touch) override;

private:
    void onRun() override;

    bool touchEnabled = false;
};

// Three, two, one, go, over the dimmed screen. Its owner then hears "action_anim_over".
class GameActionView : public BaseView {
public:
    void action_play();

private:
    void onRun() override;
};

}  // namespace bonbon

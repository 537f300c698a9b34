#pragma once

#include "BaseView.h"

namespace bonbon {

// Presents the trophy that has just been won, and then leads to the trophy room.
class TrophyOpenView : public BaseView {
public:
    bool onTouchBegan(const Touch&) override { return true; }

private:
    void onRun() override;
    void onJiangBei();
};

// The trophy room. Each trophy that has been won stays wherever the player puts it.
class TrophyView : public BaseView {
public:
    void showOpenTrophy();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void onRun() override;

    Vec2 touchPoint;
};

}  // namespace bonbon

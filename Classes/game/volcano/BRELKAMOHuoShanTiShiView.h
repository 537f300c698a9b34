#pragma once

#include "game/LevelFrame.h"

namespace bonbon {

// The volcano's tip, in which a hand acts out an exchange. It tells the level kClosed when it has gone.
class BRELKAMOHuoShanTiShiView : public LevelTipView {
public:
    static constexpr const char* kClosed = "tishi_end";

    bool onTouchBegan(const Touch& touch) override;

private:
    void onRun() override;
    void offerButton();
};

}  // namespace bonbon

#pragma once

#include "game/LevelFrame.h"

namespace bonbon {

// The fishing level's tip, which shows what to catch and what to leave alone.
class BRELKAMODiaoYuTiShiView : public LevelTipView {
public:
    // Closes the tip and starts play.
    void do_next();

    bool onTouchBegan(const Touch& touch) override;

private:
    void onRun() override;
    void showExamples();
    void offerStart();
    void offerClose();
};

}  // namespace bonbon

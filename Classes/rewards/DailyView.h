#pragma once

#include "BaseView.h"

namespace bonbon {

// The board of daily rewards, with a flag on each opened day and the latest marked as today.
class DailyView : public BaseView {
public:
    void initFlag();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void onRun() override;
};

}  // namespace bonbon

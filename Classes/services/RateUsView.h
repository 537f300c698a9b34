#pragma once

#include "BaseView.h"

namespace bonbon {

// The title screen's button that opens the store's rating page.
class RateUsView : public BaseView {
public:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    Sprite& loadButton(ALIGNTYPE corner, SCALETYPE fit);

private:
    void onRun() override;
};

// The same button on the display stage.
class RateUsGameView : public RateUsView {
public:
    // Makes it pulse.
    void addAction();

private:
    void onRun() override;
};

}  // namespace bonbon

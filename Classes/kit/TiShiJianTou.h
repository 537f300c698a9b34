#pragma once

#include "kit/GuideView.h"

namespace bonbon {

enum class TISHI_JIANTOU_DIRECTOR { Up, Down, Left, Right };

// The swipe hint: an arrow along which a light runs, until the finger swipes its way. It claims every touch till then.
class TiShiJianTou : public GuideView {
public:
    static TiShiJianTou& create() { return make<TiShiJianTou>(); }

    void setDirector(TISHI_JIANTOU_DIRECTOR way, float arrowScale);
    // Fades out, tells the parent and goes.
    void removeMyself();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;

protected:
    void onRun() override;

private:
    TISHI_JIANTOU_DIRECTOR director = TISHI_JIANTOU_DIRECTOR::Up;
    bool isTouch = false;
    Vec2 beginPoint;
};

}  // namespace bonbon

#pragma once

#include "BaseView.h"

namespace bonbon {

// The popup of a lost level. Its one button plays the level again, without the story.
class GameDefaultView : public BaseView {
public:
    bool onTouchBegan(const Touch& touch) override;

private:
    void onRun() override;

    bool touchEnabled = false;
};

}  // namespace bonbon

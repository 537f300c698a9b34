#pragma once

#include "BaseView.h"

namespace bonbon {

// The photo tool bar: a column of buttons, each of which calls a friend into the picture or sends it away. The parent
// view holds a figure named "friend" for each button, with the button's tag.
class BRELKAMOToolView : public BaseView {
public:
    // Never claims the touch.
    bool onTouchBegan(const Touch& touch) override;

protected:
    void onRun() override;

private:
    void toggleFriend(Node& button);

    bool touchEnabled = false;
};

}  // namespace bonbon

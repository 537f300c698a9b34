#pragma once

#include <string>

#include "BaseView.h"

namespace bonbon {

// The comic before the fireworks. The girl and the candy cannon rise into view, and when her speech box has been closed
// the level is sent "guochang_end".
class BRELKAMOLiHuaGuoChangView : public BaseView {
public:
    void callback(const std::string& word) override;
    void showDialog(int number);

    bool onTouchBegan(const Touch& touch) override;

private:
    void onRun() override;
};

}  // namespace bonbon

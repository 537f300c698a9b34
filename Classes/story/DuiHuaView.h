#pragma once

#include <string>

#include "BaseView.h"

namespace bonbon {

// The plain dialogue: a narrator who says one line for each key, such as "2_5" for line 5 of bubble 2. It answers its
// owner with the same two numbers when the line is closed, and stays until it is told "remove".
class DuiHuaView : public BaseView {
public:
    void callback(const std::string& word) override;
    void setShuoMing(const std::string& key);

    bool onTouchBegan(const Touch& touch) override;

private:
    void onRun() override;
    void showDialog(int group, int text);
    void fadeAway();

    std::string lineKey;
};

}  // namespace bonbon

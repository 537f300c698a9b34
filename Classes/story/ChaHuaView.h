#pragma once

#include <string>

#include "BaseView.h"

namespace bonbon {

// The illustrated story dialogue. Sent a key such as "6_7", it tells those lines one tap at a time while the screen
// stands still behind it, and then sends the key back to its parent.
class ChaHuaView : public BaseView {
public:
    // Adds a dialogue to the level and starts it.
    static void tellStory(BaseView& level, const std::string& key);

    void callback(const std::string& word) override;
    void setShuoMing(const std::string& key);
    bool isFinished() const { return finished; }

    bool onTouchBegan(const Touch& touch) override;

private:
    void onRun() override;
    void start(const std::string& key);
    void showDialog(int number);
    void openBubble(int number);
    void goOn();
    void finish();
    void fadeAway();

    void growBeard();
    void growLovelyHair(Node& girl);

    int currentLine = 0;
    int lastLine = 0;
    bool finished = false;
    std::string rangeKey;
};

}  // namespace bonbon

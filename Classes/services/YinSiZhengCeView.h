#pragma once

#include "BaseView.h"

namespace engine {
class ScrollView;
}

namespace bonbon {

// The title screen's button that has the Java side show the privacy policy.
class YinSiZhengCeView : public BaseView {
public:
    // Shows the picture of the player's language.
    void addAction();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void onRun() override;
};

// A page that shows the fetched policy inside the game. No screen opens it.
class YinSiZhengCeKuangView : public SUIView {
public:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void onRun() override;
    void onEnter() override;
    void onExit() override;

    void addTitleBar();
    void waitForText();
    void showText();

    Handle<ScrollView> scrollView;
};

}  // namespace bonbon

#pragma once

#include "BaseView.h"

namespace bonbon {

// The title's more-games button, which opens the app wall. Its picture keeps changing and a sparkle runs round it.
class MoreGamesView : public BaseView {
public:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void addAction();

private:
    void onRun() override;
    Node& button() const;
    void enterWithApps();
};

// The smaller one among the persistent buttons.
class MoreGamesBtnView : public MoreGamesView {
public:
    // The button has no words.
    void changeLanguage() {}

private:
    void onRun() override;
};

}  // namespace bonbon

#pragma once

#include "BaseView.h"

namespace bonbon {

// The bubble on the title screen that shows the current language and opens the list of them all.
class LanguagePaoPaoView : public BaseView {
public:
    // Shows the current language's picture and hides the others.
    void addAction();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void onRun() override;
};

}  // namespace bonbon

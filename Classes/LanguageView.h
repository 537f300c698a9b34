#pragma once

#include "BaseView.h"

namespace bonbon {

// The popup that lists the languages. A choice builds the title screen anew, and that scene change takes it away.
class LanguageView : public SUIView {
public:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void onRun() override;
};

}  // namespace bonbon

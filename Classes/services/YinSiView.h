#pragma once

#include "BaseView.h"

namespace bonbon {

// Asks for consent to the privacy policy. Until it is given once, this is all the game shows.
class YinSiView : public BaseView {
public:
    static bool hasAgreed();

    bool onTouchBegan(const Touch& touch) override;

private:
    void onRun() override;
    void agree();
    void confirmPermission();

    bool ready = false;
};

}  // namespace bonbon

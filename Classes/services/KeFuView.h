#pragma once

#include "BaseView.h"

namespace bonbon {

// The title screen's small button that opens the authorization popup.
class KeFuBtnView : public BaseView {
public:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void onRun() override;
};

// The popup with the player's authorization switch, which is saved and which nothing else reads.
class KeFuView : public SUIView {
public:
    static constexpr const char* kAuthorityKey = "isAuthority";

    // The switch is two pictures, each named after what a tap on it does.
    static void showSwitch(const BaseView& view, bool authorized);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void onRun() override;
};

}  // namespace bonbon

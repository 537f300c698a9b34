#pragma once

#include "BaseView.h"
#include "services/promotion/Slots.h"

namespace bonbon {

// Three app icons above the title's more-games button: a new app and two popular ones.
class AddMoreView : public BaseView, public slots::RandomFiller {
public:
    AddMoreView();

    // Shows the icons, which spring from the button.
    void play_anim();

    void addIcon() override;
    void addIcon(Node& slot, const APP_TYPE& app) override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void onRun() override;
    bool haveListsArrived() const override { return promotedApps().getIsXin() && promotedApps().getIsHuoBao(); }

    // The child of that group that belongs to the slot.
    Node& partOf(const Node& slot, const char* group) const;
    void wobbleInTurn();
};

}  // namespace bonbon

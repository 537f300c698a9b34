#pragma once

#include "BaseView.h"
#include "services/promotion/Slots.h"

namespace bonbon {

// The panel of suggested apps, which pauses the display stage until it is closed. Add it to the running scene.
class CaiNiXiHuanView : public BaseView, public slots::RandomFiller {
public:
    CaiNiXiHuanView();

    using RandomFiller::addIcon;
    void addIcon(Node& slot, const APP_TYPE& app) override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void onRun() override;
    void onEnter() override;
    void onExit() override;
    void onListsArrived() override;

    Node& board() const { return slots::part(*getUINode(), "bg"); }

    bool touchEnabled = true;
    Handle<Node> spinner;
};

}  // namespace bonbon

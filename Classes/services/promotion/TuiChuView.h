#pragma once

#include "BaseView.h"
#include "services/promotion/Slots.h"

namespace bonbon {

// The exit dialog, which the back key brings up. It shows three of the maker's other apps, if there are any.
class TuiChuView : public SUIView, public slots::RandomFiller {
public:
    TuiChuView();

    using RandomFiller::addIcon;
    void addIcon(Node& slot, const APP_TYPE& app) override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void onRun() override;
    void onEnter() override;
    void onExit() override;
    void onListsArrived() override;

    Node& widget(const char* widgetName) const { return slots::part(*getUINode(), widgetName); }

    bool touchEnabled = true;
};

}  // namespace bonbon

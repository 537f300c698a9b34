#pragma once

#include "BaseView.h"
#include "services/promotion/AppManager.h"
#include "ui/ScrollView.h"

namespace bonbon {

// The app wall: a scrolling page of the maker's other apps, the new ones at the top and then the popular ones in
// layers of six.
class AppView : public SUIView {
public:
    static AppView& create() { return make<AppView>(); }

    AppView() : SUIView(TouchPriority::kAppWall) {}

    void closeView();

    // ---- The chain that fills the wall. A slot is taken only when the one before it shows its icon.

    void getHttp();
    void addXin();
    void addGengDuo();
    void addGengDuoCeng(int layer);
    void addGengDuoIcon();
    // `firstPass` until the icon has had to be waited for.
    void addIcon(Node& slot, const APP_TYPE& app, bool firstPass);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onKeyReleased() override;

private:
    void onRun() override;
    void onEnter() override;
    void onExit() override;

    void awaitLists();
    void setExtent();
    // Of the app being placed, in its list.
    int getAppIndex() const;
    bool hasBadge() const;
    void openAppAt(const Touch& touch) const;

    bool needLayout = true;  // the scrolling extent is not yet set
    int xinCount = 0;        // slots taken by new apps
    int gengDuoCount = 0;    // slots taken in the layer being filled
    int cengNum = 0;         // layers in all
    int cengIndex = 0;       // the layer being filled
    bool isGengDuo = false;  // the new apps are done
    bool touchEnabled = true;
    bool canScroll = false;
    Vec2 beginPoint;

    Handle<Node> closeNode;
    Handle<ScrollView> scrollView;
    Handle<Node> newSlots;
    Handle<Node> layers;
    Handle<Node> spinner;
};

}  // namespace bonbon

#pragma once

#include "Layers.h"
#include "ui/Menu.h"

namespace bonbon {

class MoreGamesBtnView;

// The buttons that stay over every screen from the map on: the settings button with its fan in the top left corner,
// and the next button in the top right. They slide out of the way of a drag.
class ButtonLayer : public Layer {
public:
    static ButtonLayer& getInstance() { return lastingLayer<ButtonLayer>(); }

    // Sets the buttons up for the screen that is about to be built.
    void changeScene();
    void setNextVisible(bool show, bool withParticle);
    void onDropStartAction() { slideAside(200 * smallScale()); }
    void onDropEndAction() { slideAside(0); }
    // Where a new card flies to.
    const Node& getAchievementItem() const { return *achievementItem; }
    MoreGamesBtnView& getMoreGamesView() const { return *moreGamesView; }

    // ---- What the buttons do.

    void onSetOn();
    void onSetOff();
    void onHome();
    void onMap();
    void onMusicOff();
    void onMusicOn();
    void onNext();
    void onCommon();
    // Takes a photo of the screen and opens its preview.
    void onSave();
    void onLast();
    void onAchievement();

    // While the fan is open, a tap anywhere else closes it and goes no further.
    bool onTouchBegan(const Touch&) override { return setOffItem->isVisible(); }
    void onTouchEnded(const Touch&) override { setFanOpen(false); }

private:
    void init() override { onRun(); }
    void onRun();
    MenuItem* addItem(Menu& menu, const char* picture, void (ButtonLayer::*action)());
    void placeMenus();

    void setFanOpen(bool open);
    void showMusicSwitch();
    void slideAside(float distance);
    void squash(Node& item) const;

    // The layer is never emptied, so these live as long as it does.
    Menu* fanMenu = nullptr;
    Menu* nextMenu = nullptr;
    MenuItem* setOnItem = nullptr;   // shown while the fan is closed
    MenuItem* setOffItem = nullptr;  // shown while it is open
    MenuItem* homeItem = nullptr;
    MenuItem* musicOnItem = nullptr;  // shown while sound is on
    MenuItem* musicOffItem = nullptr;
    MenuItem* nextItem = nullptr;
    MenuItem* lastItem = nullptr;
    MenuItem* saveItem = nullptr;
    MenuItem* commonItem = nullptr;
    MenuItem* mapItem = nullptr;
    MenuItem* achievementItem = nullptr;  // an empty place in the fan
    MoreGamesBtnView* moreGamesView = nullptr;

    float itemScale = 1;
    Vec2 fanRest;
    Vec2 fanStep;
    Vec2 moreGamesRest;  // under the last button of the fan, open or closed
};

inline ButtonLayer& buttonLayer() {
    return ButtonLayer::getInstance();
}

}  // namespace bonbon

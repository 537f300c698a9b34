#pragma once

#include <vector>

#include "kit/ChoiceListView.h"

namespace bonbon {

using AUTOMOVELIST_DIRECTION = LIST_DIRECTION;

// The way that the strip has moved.
enum class AUTOMOVETOUCH_DIRECTION { Left = 1, Right, Up, Down };

// A strip of cells that scrolls by itself and wraps round, so that a short row of choices passes endlessly through its
// frame. A finger can scroll it too, and a tap chooses a cell. A button "qingchu", if there is one, clears the choice.
class AutoMoveListView : public ChoiceListView {
public:
    // Takes the cells in place of the old ones and lays them end to end. The strip then stands still.
    void addIconView(const std::vector<ListIconView*>& cells, AUTOMOVELIST_DIRECTION direction);
    // Switching it off also ends scrolling by finger.
    void setAutoEnable(bool on);
    void setListVisible(bool show) override;
    // False from the moment that the list starts to slide out.
    bool getIsShow() const { return isShow; }
    // Pops the done button in and lets it pulse, unless it already shows.
    void show_btn_ok();

    // Moves the cells that have left one end of the strip to its other end.
    void sort(AUTOMOVETOUCH_DIRECTION moved);
    // The length of all the cells' slots.
    float getCurrentSize() const;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    // After the clear button.
    virtual void onQingChuEvent() {}
    void onListDropBegan(const Touch& touch) override;
    void onListDropEnded(const Touch& touch) override;

private:
    void update(float seconds) override;

    Node* area() const { return getWidget("quyu"); }
    // How far along the strip a cell's middle is, from the left or the top edge of the area.
    float placeOf(const Node& cell) const;
    void putAt(Node& cell, float place) const;
    Vec2 hiddenPlace(const Node& scaledBy) const;

    ListIconView* pressedCell() const { return dynamic_cast<ListIconView*>(getClickNode()); }
    void followPress(const Touch& touch);
    void beginScroll(const Touch& touch);
    void scrollWith(const Touch& touch);
    void dragOut(ListIconView& cell, const Touch& touch);
    void choose(ListIconView& cell, const Touch& touch);
    void showDraggedMark(bool shown) const;

    Vec2 lastTouch;
    bool isTouchMove = true;
    bool isAutoMove = true;
    bool isShow = false;
    bool isFirstShow = true;
};

}  // namespace bonbon

#pragma once

#include <vector>

#include "DropView.h"
#include "kit/ListIconView.h"

namespace bonbon {

enum class LIST_DIRECTION { Vertical = 1, Horizontal };

// What every list of item cells does alike: it keeps its cells, marks the chosen one, lets one be dragged out, and
// closes with its done button. The scene file holds the background "bg", the cells' area "quyu", and perhaps "btn_ok".
class ChoiceListView : public DropView {
public:
    // What the parent is told when the done button is pressed.
    static constexpr const char* kDone = "game_listview_btn_ok";

    using DropView::DropView;

    // Slides the list in or out.
    virtual void setListVisible(bool show) = 0;

    // All of them, also those that are not in the scene just now.
    const std::vector<Held<ListIconView>>& getIcons() const { return icons; }

    // Whether a pressed cell may be dragged out.
    bool getIsDroped() const { return isDroped; }
    void setIsDroped(bool allowed) { isDroped = allowed; }

protected:
    static constexpr float kLiftedScale = 1.2f;

    virtual void onListDropBegan(const Touch& touch) = 0;
    virtual void onListDropMoved(const Touch& touch) { onDropMove(touch); }
    // The copy flies back unseen. A list that accepts drops overrides this.
    virtual void onListDropEnded(const Touch& touch);

    void onExit() override;

    void keepIcons(const std::vector<ListIconView*>& cells, LIST_DIRECTION direction);
    bool isHorizontal() const { return listDirection == LIST_DIRECTION::Horizontal; }
    // The room that a cell takes along the list.
    float slotLength(const Node& cell) const;
    // With null, no cell is marked.
    void markOnly(const ListIconView* chosen) const;
    // Closes the list if the touch is on a done button that is ready. The button shrinks away, and is left hidden at
    // `restScale`.
    bool pressDone(const Touch& touch, float restScale);

private:
    std::vector<Held<ListIconView>> icons;
    LIST_DIRECTION listDirection = LIST_DIRECTION::Vertical;
    bool isDroped = false;
};

}  // namespace bonbon

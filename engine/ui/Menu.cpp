/*
 * Both touch handlers search the menu's direct children afresh and remember no item between them,
 * so a finger may slide to another item before it lifts.
 */
#include "ui/Menu.h"

namespace engine {
namespace {

MenuItem* itemAt(const Menu& menu, Vec2 windowPoint) {
    MenuItem* topmost = nullptr;
    for (Node* child : menu.getChildren()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        // Later children replace earlier matches, so the last one wins.
        if (item && item->isShown() && item->covers(windowPoint)) topmost = item;
    }
    return topmost;
}

}  // namespace

MenuItem::MenuItem(const std::string& picture, std::function<void()> onTap)
    : Sprite(picture), action(std::move(onTap)) {}

void MenuItem::activate() {
    // Calling an empty std::function would throw.
    if (action) action();
}

bool Menu::onTouchBegan(const Touch& touch) {
    return itemAt(*this, touch.location) != nullptr;
}

void Menu::onTouchEnded(const Touch& touch) {
    if (MenuItem* item = itemAt(*this, touch.location)) item->activate();
}

}  // namespace engine

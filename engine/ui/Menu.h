#pragma once

#include <functional>
#include <string>

#include "input/Layer.h"
#include "scene/Sprite.h"

namespace engine {

// A picture in a menu that does something when tapped.
class MenuItem : public Sprite {
public:
    MenuItem() = default;
    MenuItem(const std::string& picture, std::function<void()> action);

    void activate();

private:
    std::function<void()> action;
};

// Takes a touch that begins on one of its visible items (the topmost, where they overlap), and activates the item that
// the finger is on when it lifts. Unlike other layers it takes nothing while it or an ancestor is hidden.
class Menu : public Layer {
public:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
};

}  // namespace engine

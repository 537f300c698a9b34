#pragma once

#include <functional>

#include "monkey/Dice.h"
#include "monkey/Remote.h"

namespace monkey {

// One finger, which stays inside the window.
class Finger {
public:
    Finger(Remote& remote, Dice& dice) : remote(remote), dice(dice) {}

    // Called before each event of the finger's, to let time pass or something else happen.
    void setMeanwhile(std::function<void()> value) { meanwhile = std::move(value); }

    void press(Vec2 point);
    void slideTo(Vec2 point);
    // Slides on until what it drags is over the point.
    void carryTo(Vec2 point);
    // Round and round where it is.
    void stir();
    void lift();
    void cancel();

private:
    void send(const char* command, Vec2 point);

    Remote& remote;
    Dice& dice;
    std::function<void()> meanwhile = [] {};
    Vec2 place;
};

}  // namespace monkey

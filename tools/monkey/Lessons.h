#pragma once

#include <optional>

#include "monkey/Dice.h"
#include "monkey/Sight.h"

// What the monkey has been taught: for each view, the moves that lead on. It knows nothing of their order or timing.
namespace monkey {

// In window points. Without a place to go to, it is a tap.
struct Move {
    Vec2 from;
    std::optional<Vec2> to = {};
    bool stirs = false;
};

// A move that would close one of the open popups, if there is any.
std::optional<Move> closePopup(Dice& dice);
// A move that might get the screen nearer to its end. A careful one keeps to the order and spares the dangerous fish.
std::optional<Move> playOn(Dice& dice, bool careful);
// A tap on the persistent button with that picture, if it shows.
std::optional<Move> tapButton(std::string_view picture);

}  // namespace monkey

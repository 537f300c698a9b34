#pragma once

#include <array>
#include <functional>

#include "Game.h"

// Plays the cooking level by touch alone, knowing only what the screen shows. Each move waits until it can be made.
namespace bonbon::cook {

using Picks = std::array<int, 3>;
// Given a step's number and the ids that its order box shows, says which to put in.
using Choice = std::function<Picks(int step, Picks ordered)>;

Picks asOrdered(int step, Picks ordered);

// From the end of the opening story until the fifth product has been dropped on the pot.
void playAllSteps(const Choice& choose = asOrdered);
// Opens the step, makes it and pours it into the pot.
void playStep(int step, const Choice& choose = asOrdered);

// Waits until the tray offers the step's tool, and drags it onto the pot.
void dropToolOnPot(int step);
// Plays the step that is opening, until the kitchen is back.
void makeStep(int step, const Choice& choose = asOrdered);
// The ids of the three pictures in the order box, once it is shown.
Picks readOrderBox();

// Drags the item so that its middle reaches the target, and answers the finger's place; the finger stays down.
Vec2 carry(const Node& item, Vec2 target);
void pourPotion(int id);
// Moves the finger, which is down, to and fro.
void stir(Vec2 finger, int moves);
void pourCandy(int id);

}  // namespace bonbon::cook

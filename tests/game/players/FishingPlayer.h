#pragma once

#include "Game.h"

// Plays the fishing level by touch alone. Each move waits until it can be made.
namespace bonbon::angler {

// From the end of the opening story until the fifteenth catch has landed.
void playToWin();

// Drags the rod to the girl, as the hint hand shows.
void handOverRod();
// Taps one of the tip's buttons, and waits until the tip has gone.
void closeTip(const char* button = "start");

// A swimmer of the wanted sort that has risen, is inside the window and has no other swimmer over it; null if none
// came.
Node* waitForSwimmer(bool dangerous);
// Casts at a harmless swimmer, and waits until the line is back.
void catchOne();

}  // namespace bonbon::angler

#pragma once

#include "Game.h"

// Plays the fireworks level by touch alone. Each move waits until it can be made.
namespace bonbon::fireworks {

// From the level's start, comic included, until its minute is over.
void playToWin();

// Closes the comic and, if the tutorial candy comes, taps it; the clock has then just started.
void getStarted();
// Taps that many candies, each once it is clear of the window's edges and the corner buttons.
void burstCandies(int count);
// Until the clock stands still.
void waitForTimeUp();

}  // namespace bonbon::fireworks

#pragma once

#include <string>

#include "Game.h"

// Small actions that many screens build on.
namespace bonbon {

// Plays an effect, if sound is on.
Action sound(std::string file);
// The bouncy click of popup buttons and of things that land.
Action doudou();

// Clockwise, once round in the given time.
Action spinForever(float secondsPerTurn);
// Grows by the factor and shrinks back, for ever; the time is for each way.
Action breathe(float seconds, float factor);
// Scales to the one and then to the other, for ever; the time is for each way.
Action pulse(float seconds, float first, float second);
// Moves by the offset and back, for ever; the time is for each way.
Action bob(float seconds, Vec2 offset);
// Jumps on the spot, for ever.
Action hop(float seconds, float height);

}  // namespace bonbon

#pragma once

namespace engine {

// The game's one generator: the same seed gives the same run. Particles draw from their own, so that a change to an
// effect never changes what happens in play.
void seedRandom(unsigned seed);

// A whole number from 0 to count - 1; 0 when there is nothing to choose from.
int randomBelow(int count);

}  // namespace engine

#pragma once

#include "Game.h"
#include "game/cooking/Recipe.h"

// What each step has made, from the ingredients chosen for it: on its tool, on its way into the pot, and in the pot.
namespace bonbon {

void showProduct(Sprite& tool, int step, const Ingredients& ids);
// Gives the step's decorations in the pot their pictures; they stay hidden until the pour.
void dressPot(int step, const Ingredients& ids);
// Starts the pour above the pot and returns its animation.
Node& pourProduct(int step, const Ingredients& ids);

}  // namespace bonbon

#pragma once

#include <vector>

#include "Game.h"
#include "game/volcano/CandyBoard.h"

// Plays the volcano level by touch alone, knowing only what the screen shows.
namespace bonbon::volcano {

using Types = CandyBoard::Grid<int>;
using Move = CandyBoard::Move;

// ---- The rules by brute force, with none of the game's code.

// The board with every three in a row emptied.
Types withoutLines(const Types& types);
Types exchanged(Types types, Move move);
// Every exchange that makes a line, in both directions.
std::vector<Move> workingExchanges(const Types& types);

// ---- Looking and touching.

// The middle of a cell, in the window.
Vec2 placeOf(Cell cell);
// The type of the picture that stands in the middle of each cell, or 0.
Types readBoard();
void slide(Move move);

// Waits for the tip's button, taps it and waits until the first candies have landed.
void closeTip();
// From the end of the opening story until the celebration has begun.
void playToWin();

}  // namespace bonbon::volcano

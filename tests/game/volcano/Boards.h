#pragma once

#include <array>
#include <string_view>

#include "game/players/VolcanoPlayer.h"

namespace bonbon::volcano {

// A board as it looks, top row first. A dot is a candy of a pattern of the types 4 to 6 that can make no line.
inline Types drawn(const std::array<std::string_view, CandyBoard::kRows>& lines) {
    Types types{};
    for (int row = 0; row < CandyBoard::kRows; ++row) {
        for (int col = 0; col < CandyBoard::kColumns; ++col) {
            const char mark = lines[CandyBoard::kRows - 1 - row][col];
            types[row][col] = mark == '.' ? 4 + (row + col) % 3 : mark - '0';
        }
    }
    return types;
}

inline Types typesOf(const CandyBoard& board) {
    Types types{};
    for (int row = 0; row < CandyBoard::kRows; ++row) {
        for (int col = 0; col < CandyBoard::kColumns; ++col) types[row][col] = board.typeAt({row, col});
    }
    return types;
}

inline const Types kDead = drawn({".......", ".......", ".......", ".......", "......."});

}  // namespace bonbon::volcano

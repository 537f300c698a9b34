/*
 * Finds lines, clears them, refills columns and looks for a working exchange on two grids of candy
 * types. Searches read workBoard while clearing writes kEmpty into board, so a cell just cleared
 * still counts for a line that crosses it. A method that clears must therefore make the two grids
 * equal first. After a refill the caller has to put() the new types before lines are searched
 * again.
 */
#include "game/volcano/CandyBoard.h"

#include <cstdlib>
#include <utility>

#include "core/Random.h"

namespace bonbon {
namespace {

using enum FIND_DIRECTOR;

constexpr Cell kMiddleCell{CandyBoard::kRows / 2, CandyBoard::kColumns / 2};

bool isOnBoard(Cell cell) {
    return cell.row >= 0 && cell.row < CandyBoard::kRows && cell.col >= 0 && cell.col < CandyBoard::kColumns;
}

Cell beside(Cell cell, FIND_DIRECTOR direction) {
    switch (direction) {
        case Down: return {cell.row - 1, cell.col};
        case Up: return {cell.row + 1, cell.col};
        case Right: return {cell.row, cell.col + 1};
        case Left: return {cell.row, cell.col - 1};
    }
    return {-1, -1};
}

}  // namespace

// A diagonal neighbour gives 1 + 1 = 2 and the cell itself 0, so neither counts.
bool Cell::isNextTo(Cell other) const {
    return std::abs(row - other.row) + std::abs(col - other.col) == 1;
}

int CandyBoard::had_connect(Move exchange) {
    const int count = tryExchange(exchange);
    if (count == 0) return 0;

    // The work board already holds the exchange. The two types differ, so the lines through the
    // two cells share no candy and none is counted twice.
    board = workBoard;
    linesThrough(exchange.from, true);
    linesThrough(exchange.to, true);
    return count;
}

bool CandyBoard::removeSame() {
    workBoard = board;
    for (int row = 0; row < kRows; ++row) {
        for (int col = 0; col < kColumns; ++col) linesThrough({row, col}, true);
    }
    return board != workBoard;
}

CandyBoard::Refill CandyBoard::refresh_butter() {
    Refill refill;
    // A column of 0, 3, 0, 5, 2 from the bottom drops rows 1, 3 and 4 to rows 0, 1 and 2. Rows 3
    // and 4 are then free, and their newcomers start from rows 5 and 6.
    for (int col = 0; col < kColumns; ++col) {
        int height = 0;
        for (int row = 0; row < kRows; ++row) {
            if (board[row][col] == kEmpty) continue;
            if (row != height) {
                std::swap(board[row][col], board[height][col]);
                refill.falls.push_back({{row, col}, {height, col}});
            }
            ++height;
        }
        for (int row = height; row < kRows; ++row) {
            refill.newcomers.push_back({{{kRows + row - height, col}, {row, col}}, engine::randomBelow(kTypes) + 1});
        }
    }
    return refill;
}

std::optional<CandyBoard::Move> CandyBoard::isDieGame() {
    // The square grows around row 2, column 3. At reach 3 it takes in rows -1 and 5, which
    // tryExchange() turns down.
    for (int reach = 0; reach <= kColumns / 2; ++reach) {
        for (int row = kMiddleCell.row - reach; row <= kMiddleCell.row + reach; ++row) {
            for (int col = kMiddleCell.col - reach; col <= kMiddleCell.col + reach; ++col) {
                // As on a chessboard, every pair of neighbours has one cell of each colour.
                if ((row + col) % 2 == 0) continue;
                for (const FIND_DIRECTOR direction : {Down, Left, Right, Up}) {
                    const Move exchange{{row, col}, beside({row, col}, direction)};
                    if (tryExchange(exchange) > 0) return exchange;
                }
            }
        }
    }
    return std::nullopt;
}

int CandyBoard::getSameCountType(Cell cell, int type, bool doRemove) {
    if (!holds(cell, type)) return 0;
    if (doRemove) put(cell, kEmpty);

    int count = 1;
    for (const auto& ways : {std::pair{Down, Up}, std::pair{Right, Left}}) {
        const auto walkBothWays = [&](bool removing) {
            return getSameCountOfLine(beside(cell, ways.first), type, ways.first, removing) +
                   getSameCountOfLine(beside(cell, ways.second), type, ways.second, removing);
        };
        // Each axis has to make a line by itself. With two equal candies beside the cell and one
        // above it the count is 1 + 2 = 3, and the one above stays.
        if (1 + walkBothWays(false) >= kShortestLine) count += walkBothWays(doRemove);
    }
    return count;
}

int CandyBoard::getSameCountOfLine(Cell cell, int type, FIND_DIRECTOR direction, bool doRemove) {
    int count = 0;
    for (; holds(cell, type); cell = beside(cell, direction)) {
        if (doRemove) put(cell, kEmpty);
        ++count;
    }
    return count;
}

int CandyBoard::tryExchange(Move exchange) {
    const auto [from, to] = exchange;
    // The bounds come first because typeAt() indexes the grid unchecked.
    if (!isOnBoard(from) || !isOnBoard(to) || typeAt(from) == typeAt(to)) return 0;

    workBoard = board;
    std::swap(workBoard[from.row][from.col], workBoard[to.row][to.col]);
    return linesThrough(from, false) + linesThrough(to, false);
}

int CandyBoard::linesThrough(Cell cell, bool doRemove) {
    const int type = workBoard[cell.row][cell.col];
    // Counting comes first, since a removing call empties the cell itself even where there is no
    // line.
    return getSameCountType(cell, type, false) >= kShortestLine ? getSameCountType(cell, type, doRemove) : 0;
}

bool CandyBoard::holds(Cell cell, int type) const {
    return isOnBoard(cell) && workBoard[cell.row][cell.col] == type;
}

}  // namespace bonbon

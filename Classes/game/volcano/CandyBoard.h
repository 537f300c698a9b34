#pragma once

#include <array>
#include <optional>
#include <vector>

namespace bonbon {

// Row 0 is the bottom row and column 0 the left one.
struct Cell {
    int row = 0;
    int col = 0;

    bool isNextTo(Cell other) const;
    bool operator==(const Cell&) const = default;
};

// One step of a walk along a line.
enum class FIND_DIRECTOR { Down = 2, Up, Right, Left };

// The rules of the volcano's match-three board: which kind of candy is in each cell, and what makes a line.
class CandyBoard {
public:
    static constexpr int kRows = 5;
    static constexpr int kColumns = 7;
    // A candy's type is from 1 to kTypes.
    static constexpr int kTypes = 6;
    static constexpr int kEmpty = 0;
    static constexpr int kShortestLine = 3;

    template <class T>
    using Grid = std::array<std::array<T, kColumns>, kRows>;

    struct Move {
        Cell from;
        Cell to;

        bool operator==(const Move&) const = default;
    };
    // A new candy, which comes from above the board: `move.from.row` is kRows or more.
    struct Newcomer {
        Move move;
        int type = kEmpty;
    };
    struct Refill {
        std::vector<Move> falls;
        std::vector<Newcomer> newcomers;
    };

    explicit CandyBoard(const Grid<int>& types = {}) : board(types), workBoard(types) {}

    int typeAt(Cell cell) const { return board[cell.row][cell.col]; }
    void put(Cell cell, int type) { board[cell.row][cell.col] = type; }

    // Exchanges two neighbours if that makes a line, empties the lines' cells and answers how many they were.
    // Otherwise it answers 0 and nothing changes.
    int had_connect(Move exchange);
    // Empties the cells of every line; answers whether there was one.
    bool removeSame();
    // Lets the candies fall into the gaps and draws new ones. Their cells stay empty until they are put() there.
    Refill refresh_butter();
    // The test for a dead board. It answers the working exchange nearest the middle, and none if the board is dead.
    std::optional<Move> isDieGame();

    // These two read the board as the exchange being tried would leave it.
    // How many candies are in the lines through the cell: 1 if there is no line, 0 if the cell has another type.
    int getSameCountType(Cell cell, int type, bool doRemove);
    // How many of that type stand in a row from the cell onwards.
    int getSameCountOfLine(Cell cell, int type, FIND_DIRECTOR direction, bool doRemove);

private:
    // Sets the exchange up on the work board, and answers how many candies it would clear.
    int tryExchange(Move exchange);
    // The size of the lines through a cell of the work board; 0 if there is none.
    int linesThrough(Cell cell, bool doRemove);
    bool holds(Cell cell, int type) const;

    Grid<int> board;
    Grid<int> workBoard;
};

}  // namespace bonbon

/*
 * Plays a match-three board of five rows and seven columns from the pictures on the screen.
 * readBoard turns the candies' places and file names into a grid of types, where 0 means that no
 * candy rests there. workingExchanges tries each exchange of neighbours on a copy of that grid,
 * and slide drags the chosen one. playToWin repeats this, and moves only when the grid is full and
 * has no line left to burst.
 */
#include "game/players/VolcanoPlayer.h"

#include "game/volcano/BRELKAMOHuoShanTiShiView.h"
#include "support/GameTest.h"

namespace bonbon::volcano {
namespace {

using Game = GameTest;

constexpr int kRows = 5;
constexpr int kColumns = 7;
constexpr Size kCell{111, 113};

std::vector<Cell> allCells() {
    std::vector<Cell> cells;
    for (int index = 0; index < kRows * kColumns; ++index) cells.push_back({index / kColumns, index % kColumns});
    return cells;
}

bool isFull(const Types& types) {
    return std::ranges::none_of(allCells(), [&](Cell cell) { return types[cell.row][cell.col] == 0; });
}

}  // namespace

Types withoutLines(const Types& types) {
    Types left = types;
    for (const auto [row, col] : allCells()) {
        const int type = types[row][col];
        // Lines are looked for in the untouched board and emptied in the copy, so crossing and
        // longer lines go whole. Four alike in rows 0 to 3 are found as 0 to 2 and again as 1 to
        // 3.
        if (row + 2 < kRows && types[row + 1][col] == type && types[row + 2][col] == type) {
            left[row][col] = left[row + 1][col] = left[row + 2][col] = 0;
        }
        if (col + 2 < kColumns && types[row][col + 1] == type && types[row][col + 2] == type) {
            left[row][col] = left[row][col + 1] = left[row][col + 2] = 0;
        }
    }
    return left;
}

Types exchanged(Types types, Move move) {
    std::swap(types[move.from.row][move.from.col], types[move.to.row][move.to.col]);
    return types;
}

std::vector<Move> workingExchanges(const Types& types) {
    std::vector<Move> moves;
    for (const Cell from : allCells()) {
        // Looking only down and to the right meets each pair of neighbours once; both directions
        // are added below.
        for (const Cell to : {Cell{from.row + 1, from.col}, Cell{from.row, from.col + 1}}) {
            if (to.row == kRows || to.col == kColumns) continue;
            const Types after = exchanged(types, {from, to});
            // Any line on the board counts, not just one that the exchange made, so the board
            // passed in must have none already.
            if (withoutLines(after) != after) moves.insert(moves.end(), {{from, to}, {to, from}});
        }
    }
    return moves;
}

Vec2 placeOf(Cell cell) {
    const Vec2 corner{static_cast<float>(cell.col), static_cast<float>(cell.row)};
    // Row 1, column 2 has its middle at 2.5 * 111 = 277.5 across and 1.5 * 113 = 169.5 along the
    // other axis, in the root's own points.
    return childOf(Game::node("root_kuang"), "root").toWindow(kCell.at(corner + kMiddle));
}

Types readBoard() {
    Types types{};
    const Node& root = childOf(Game::node("root_kuang"), "root");
    for (const Node* candy : root.getChildren()) {
        const Sprite& picture = childOf<Sprite>(*candy, "shuiguo");
        const Vec2 place = root.toLocal(picture.getWindowPosition());
        const Cell cell{static_cast<int>(place.y / kCell.height), static_cast<int>(place.x / kCell.width)};
        // A candy that is still falling or sliding is off its cell's middle and is passed over,
        // which leaves a 0. Candies beyond the last row are dropped before they could index
        // outside the grid.
        if (cell.row >= kRows || (placeOf(cell) - picture.getWindowPosition()).length() > 0.1f) continue;
        // The number after the last underscore is the type; reading stops at the dot, so a name
        // ending in "_3.png" gives 3.
        types[cell.row][cell.col] = std::stoi(picture.getFile().substr(picture.getFile().rfind('_') + 1));
    }
    return types;
}

void slide(Move move) {
    Game::drag(placeOf(move.from), placeOf(move.to), 3);
}

void closeTip() {
    const auto findTip = Game::findView<BRELKAMOHuoShanTiShiView>;
    ASSERT_TRUE(Game::stepUntil([&] { return findTip() && findTip()->child("close").isVisible(); })) << "no tip";
    Game::wait(0.75f);
    Game::tap(findTip()->child("close"));
    ASSERT_TRUE(Game::stepUntil([] { return isFull(readBoard()); })) << "no candies came";
}

void playToWin() {
    closeTip();
    const Node& frame = Game::node("root_kuang");
    // The frame shrinks to nothing when the level ends. At 0.75 seconds a look, 200 looks give up
    // after 150 seconds.
    for (int look = 0; look < 200 && frame.getScaleX() > 0; ++look) {
        const Types types = readBoard();
        if (isFull(types) && withoutLines(types) == types) {
            if (const auto moves = workingExchanges(types); !moves.empty()) slide(moves.front());
        }
        Game::wait(0.75f);
    }
    ASSERT_EQ(frame.getScaleX(), 0) << "the level never ended";
    EXPECT_NE(Game::findPicture("lv4/face_1.png"), nullptr) << "the volcano is not content";
}

}  // namespace bonbon::volcano

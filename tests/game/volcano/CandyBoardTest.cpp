/*
 * The board is checked against slow, plain versions of its own rules over many seeded games, and
 * then on small drawn boards with known answers. Each round of a game lets the candies fall, fills
 * the gaps, and clears lines; once nothing clears, it tries the exchanges and makes one that
 * works, which leaves the gaps for the next round. In the type tables 0 is a gap and row 0 is the
 * bottom row.
 */
#include "game/volcano/CandyBoard.h"

#include <gmock/gmock.h>

#include "core/Random.h"
#include "game/volcano/Boards.h"

namespace bonbon::volcano {
namespace {

int countGaps(const Types& types) {
    int gaps = 0;
    for (const auto& row : types) gaps += static_cast<int>(std::ranges::count(row, 0));
    return gaps;
}

// Gravity the slow way: one cell at a time, until nothing moves.
Types fallen(Types types) {
    // A candy sinks by one row in a pass, and by at most kRows - 1 in all, so this many passes are
    // enough.
    for (int pass = 0; pass < CandyBoard::kRows; ++pass) {
        for (int row = 1; row < CandyBoard::kRows; ++row) {
            for (int col = 0; col < CandyBoard::kColumns; ++col) {
                if (types[row - 1][col] == 0) std::swap(types[row - 1][col], types[row][col]);
            }
        }
    }
    return types;
}

void refillAndCompare(CandyBoard& board) {
    Types moved = typesOf(board);
    const Types expected = fallen(moved);
    const CandyBoard::Refill refill = board.refresh_butter();
    // The falls are replayed one after another, so their order is tested too: each must find its
    // target already empty.
    for (const Move fall : refill.falls) moved = exchanged(moved, fall);
    ASSERT_EQ(moved, expected);
    ASSERT_EQ(typesOf(board), expected);

    ASSERT_EQ(std::ssize(refill.newcomers), countGaps(expected));
    // The board only says where new candies go and of what type; until the caller puts them in,
    // the cells stay gaps.
    for (const auto& [move, type] : refill.newcomers) board.put(move.to, type);
    ASSERT_EQ(countGaps(typesOf(board)), 0);
}

void compareEveryExchange(const Types& types) {
    for (int row = 0; row < CandyBoard::kRows; ++row) {
        for (int col = 0; col < CandyBoard::kColumns; ++col) {
            // Looking only down and to the left meets each pair of neighbours once: 28 upright and
            // 30 level pairs on five rows of seven.
            for (const Cell other : {Cell{row - 1, col}, Cell{row, col - 1}}) {
                if (other.row < 0 || other.col < 0) continue;
                const Move move{{row, col}, other};
                const Types cleared = withoutLines(exchanged(types, move));
                CandyBoard board(types);
                ASSERT_EQ(board.had_connect(move), countGaps(cleared));
                // An exchange that makes no line must leave the board as it was, with the two
                // candies back in their places.
                ASSERT_EQ(typesOf(board), countGaps(cleared) > 0 ? cleared : types);
            }
        }
    }
}

TEST(CandyBoard, AgreesWithBruteForceOverManyGames) {
    int deadBoards = 0;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        engine::seedRandom(seed);
        CandyBoard board;
        for (int settle = 0; settle < 40; ++settle) {
            ASSERT_NO_FATAL_FAILURE(refillAndCompare(board));
            const Types types = typesOf(board);
            const bool cascade = board.removeSame();
            ASSERT_EQ(typesOf(board), withoutLines(types));
            ASSERT_EQ(cascade, withoutLines(types) != types);
            // A cascade has left gaps, so the next round has to refill before exchanges can be
            // tried.
            if (cascade) continue;

            ASSERT_NO_FATAL_FAILURE(compareEveryExchange(types));
            const std::vector<Move> moves = workingExchanges(types);
            const std::optional<Move> hint = board.isDieGame();
            ASSERT_EQ(hint.has_value(), !moves.empty());
            if (hint) {
                ASSERT_THAT(moves, testing::Contains(*hint));
                board.had_connect(moves[engine::randomBelow(static_cast<int>(moves.size()))]);
            } else {
                ++deadBoards;
                board = CandyBoard();
            }
        }
    }
    // Without a single dead board, the branch in which there is no hint would have gone untested.
    EXPECT_GT(deadBoards, 0);
}

TEST(CandyBoard, CountsTheLinesOfAnExchange) {
    // Each exchange swaps the 1 in row 3 with the candy below it. In the corner case this makes a
    // row of three and a column of three that share a cell, so 3 + 3 - 1 = 5 candies go.
    const struct {
        const char* shape;
        Types types;
        int count;
    } cases[] = {
        {"three", drawn({".......", "...1...", ".112...", ".......", "......."}), 3},
        {"five", drawn({".......", "...1...", ".11211.", ".......", "......."}), 5},
        {"a corner", drawn({".......", "...1...", ".112...", "...1...", "...1..."}), 5},
        {"three and a pair", drawn({".......", "...1...", ".112...", "...1...", "......."}), 3},
        {"a line at each cell", drawn({".......", "...122.", ".112...", ".......", "......."}), 6},
        {"only a pair", drawn({".......", "...1...", "..12...", ".......", "......."}), 0},
    };
    for (const auto& each : cases) {
        CandyBoard board(each.types);
        EXPECT_EQ(board.had_connect({{3, 3}, {2, 3}}), each.count) << each.shape;
        EXPECT_EQ(countGaps(typesOf(board)), each.count) << each.shape;
    }
}

TEST(CandyBoard, SearchesOutwardsFromTheMiddle) {
    EXPECT_EQ(CandyBoard(kDead).isDieGame(), std::nullopt);
    EXPECT_EQ(CandyBoard(drawn({".......", ".......", ".......", "1......", "211...."})).isDieGame(),
              (Move{{1, 0}, {0, 0}}));
    // The exchange in the corner from the check above is still possible here, but the one in the
    // middle is found first.
    EXPECT_EQ(CandyBoard(drawn({".......", "...3...", "...233.", "1......", "211...."})).isDieGame(),
              (Move{{2, 3}, {3, 3}}));
}

TEST(CandyBoard, StacksNewCandiesAboveTheirColumnsInOrder) {
    // Column 0 has two gaps, which end up in rows 3 and 4, so its newcomers start in rows 5 and 6
    // and both fall two rows. Column 6 has one gap and its newcomer falls from 5 to 4.
    CandyBoard board(drawn({".......", "0......", ".......", "0.....0", "......."}));
    std::vector<Move> drops;
    for (const auto& newcomer : board.refresh_butter().newcomers) drops.push_back(newcomer.move);
    EXPECT_THAT(drops, testing::ElementsAre(Move{{5, 0}, {3, 0}}, Move{{6, 0}, {4, 0}}, Move{{5, 6}, {4, 6}}));
}

}  // namespace
}  // namespace bonbon::volcano

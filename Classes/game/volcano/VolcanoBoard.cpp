// The volcano level's board on the screen: the finger, the moving candies and their timing. The rules are CandyBoard's.
#include <algorithm>

#include "SoundManager.h"
#include "core/Random.h"
#include "game/volcano/BRELKAMOHuoShanView.h"
#include "kit/HeadManager.h"

namespace bonbon {
namespace {

using Candy = BRELKAMOHuoShanNode;

// Exchanges and falls both take this long, and settle() is timed by it to follow the last fall.
constexpr float kMoveSeconds = 0.5f;
// By then the cleared candies have gone.
constexpr float kRefillAfter = 1.75f;

constexpr const char* kLineSound = "Tessendrall/huangezi.mp3";
constexpr const char* kComboSounds[] = {"Tessendrall/lianji1.mp3", "Tessendrall/lianji2.mp3"};

// A cleared candy can still be a child of the root while it leaves, so it must not be picked up or
// exchanged.
bool isUnder(const Touch& touch, const Candy& candy) {
    return !candy.isLeaving() && BaseView::getIsClickNodeCircle(&candy, touch.location, Candy::kCellSize.width);
}

}  // namespace

std::vector<Candy*> BRELKAMOHuoShanView::getCandies() const {
    std::vector<Candy*> candies;
    for (Node* each : child("root").getChildren()) {
        if (auto* candy = dynamic_cast<Candy*>(each)) candies.push_back(candy);
    }
    return candies;
}

// Cells are matched against the candies' own `cell`, so the answer is right only while no two
// candies carry the same one.
Candy& BRELKAMOHuoShanView::candyAt(Cell cell) const {
    const std::vector<Candy*> candies = getCandies();
    const auto found = std::ranges::find(candies, cell, &Candy::cell);
    return required<Candy>(found == candies.end() ? nullptr : *found, "candy");
}

void BRELKAMOHuoShanView::centreBoard() {
    const Vec2 extent = Candy::kCellSize.at({CandyBoard::kColumns, CandyBoard::kRows});
    boardOrigin = child("root").getContentSize().centre() - extent / 2;
}

// Rows from kRows upwards are valid too: they lie above the board, where newcomers start.
Vec2 BRELKAMOHuoShanView::centreOf(Cell cell) const {
    const Vec2 corner{static_cast<float>(cell.col), static_cast<float>(cell.row)};
    return boardOrigin + Candy::kCellSize.at(corner + kMiddle);
}

bool BRELKAMOHuoShanView::onTouchBegan(const Touch& touch) {
    if (!touchEnabled) return false;
    setClickNode(nullptr);
    for (Candy* candy : getCandies()) {
        if (!isUnder(touch, *candy)) continue;
        setClickNode(candy);
        sounds().playClickTool();
        return true;
    }
    return false;
}

void BRELKAMOHuoShanView::onTouchMoved(const Touch& touch) {
    auto* held = dynamic_cast<Candy*>(getClickNode());
    // A candy can be picked up while others still fall after a chain of lines, but it can't be
    // exchanged until the board has settled.
    if (!held || !settled) return;
    for (Candy* candy : getCandies()) {
        if (candy->cell.isNextTo(held->cell) && isUnder(touch, *candy)) return exchange(*held, *candy);
    }
}

void BRELKAMOHuoShanView::exchange(Candy& held, Candy& target) {
    // Letting go first means that one press tries one exchange at most, whether it works or not.
    setClickNode(nullptr);
    if (held.getType() != target.getType()) idleTimer = 0;

    const int cleared = had_connect(held, target);
    sounds().playEffect(cleared > 0 ? "hulaquanchenggong.mp3" : "hulaquanshibai.mp3");
    if (cleared == 0) return;

    xiaoshu();
    touchEnabled = false;
    hands().removeMoveHead();
    // The second sound follows a second later: exactly three candies give the line sound, four or
    // more one of the combo sounds at random.
    after(1, [cleared] {
        sounds().playEffect(cleared == CandyBoard::kShortestLine ? kLineSound : kComboSounds[randomBelow(2)]);
    });
}

int BRELKAMOHuoShanView::had_connect(Candy& held, Candy& target) {
    const int cleared = board.had_connect({held.cell, target.cell});
    if (cleared == 0) return 0;

    // The board has already exchanged the types and emptied the lines. The candies must take over
    // each other's cells before replaceCleared(), which looks up by cell who has to go.
    std::swap(held.cell, target.cell);
    for (Candy* candy : {&held, &target}) candy->run(moveTo(kMoveSeconds, centreOf(candy->cell)));
    replaceCleared();
    return cleared;
}

void BRELKAMOHuoShanView::replaceCleared() {
    settled = false;
    idleTimer = 0;
    for (Candy* candy : getCandies()) {
        if (board.typeAt(candy->cell) != CandyBoard::kEmpty) continue;
        // A held candy that is cleared is let go, so that a later move of the finger doesn't
        // exchange it.
        if (candy == getClickNode()) setClickNode(nullptr);
        candy->remove();
    }
    after(kRefillAfter, [this] { refresh_butter(); });
}

void BRELKAMOHuoShanView::refresh_butter() {
    const auto dropTo = [this](Candy& candy, Cell cell) {
        candy.cell = cell;
        candy.run(moveTo(kMoveSeconds, centreOf(cell)));
    };
    const CandyBoard::Refill refill = board.refresh_butter();
    // The falls go first and in the order given, from the bottom up. If a newcomer took row 4
    // before the old candy there had dropped to row 2, candyAt() would find two candies for one
    // cell.
    for (const auto& [from, to] : refill.falls) dropTo(candyAt(from), to);
    for (const auto& [move, type] : refill.newcomers) {
        Candy& candy = child("root").add<Candy>();
        candy.setType(type);
        candy.setPosition(centreOf(move.from));
        dropTo(candy, move.to);
    }
    after(kMoveSeconds, [this] { settle(); });
}

// Touches and the clock come back here and nowhere else, so neither can get ahead of the board.
void BRELKAMOHuoShanView::settle() {
    // The refill left the newcomers' cells empty on the board, so their types are entered now,
    // before lines are searched.
    for (const Candy* candy : getCandies()) board.put(candy->cell, candy->getType());
    // Both flags and the clock are set before the search, because a new line clears `settled`
    // again and a dead board stops the clock again. Each new line leads through replaceCleared()
    // and refresh_butter() back to here, until none is left and the test for a dead board runs.
    touchEnabled = settled = true;
    scheduleUpdate();
    if (!removeSame()) isDieGame(false);
}

bool BRELKAMOHuoShanView::removeSame() {
    const bool cleared = board.removeSame();
    clearEvent(cleared);
    if (!cleared) return false;

    sounds().playEffect(kLineSound);
    sounds().playEffect(kComboSounds[0]);
    // The volcano is cooled once per round, however many lines went at the same time.
    xiaoshu();
    replaceCleared();
    return true;
}

bool BRELKAMOHuoShanView::isDieGame(bool hint) {
    if (const auto found = board.isDieGame()) {
        if (hint) hands().addMoveHead(candyAt(found->from), candyAt(found->to));
        return true;
    }
    if (!hint) {
        unscheduleUpdate();
        sounds().playEffect("Tessendrall/zhuanhuan.mp3");
        // An empty board makes replaceCleared() send away every candy, and the refill then draws
        // all 35 cells anew. The clock rests until settle() starts it again.
        board = CandyBoard();
        replaceCleared();
    }
    return false;
}

}  // namespace bonbon

#pragma once

#include <string>
#include <vector>

#include "BaseView.h"
#include "core/Time.h"
#include "game/volcano/BRELKAMOHuoShanNode.h"
#include "game/volcano/CandyBoard.h"

namespace bonbon {

// The volcano level. The volcano heats up by the second, and every line of candies cleared from the board cools it.
class BRELKAMOHuoShanView : public BaseView {
public:
    using Candy = BRELKAMOHuoShanNode;

    void callback(const std::string& word) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;

    const CandyBoard& getBoard() const { return board; }
    std::vector<Candy*> getCandies() const;
    // Whether the candies stand still and can be exchanged.
    bool isSettled() const { return settled; }

private:
    // ---- The heat, the clock and the two endings.

    void onRun() override;
    void startPlay();
    void update(float seconds) override;
    void yun_update();
    void showSmoke();
    void stopSmoke();
    void showFace(int stage);
    void soundAlarm();
    void endAlarm();
    // The cooling that a cleared line brings.
    void xiaoshu();
    void game_end(bool win);
    void erupt();

    // ---- The board, in VolcanoBoard.cpp.

    void centreBoard();
    void exchange(Candy& held, Candy& target);
    int had_connect(Candy& held, Candy& target);
    void refresh_butter();
    void settle();
    bool removeSame();
    // Answers whether an exchange is left. With `hint` a hand shows it; without, a dead board is replaced.
    bool isDieGame(bool hint);
    // Sends away the candies whose cells have been emptied, and later fills the gaps.
    void replaceCleared();
    Candy& candyAt(Cell cell) const;
    Vec2 centreOf(Cell cell) const;

    int heat = 60;
    int volcanoStage = 0;
    bool alarmOn = false;
    Ticks elapsed = 0;
    Ticks secondTimer = 0;
    Ticks idleTimer = 0;

    CandyBoard board;
    Vec2 boardOrigin;
    bool touchEnabled = false;
    bool settled = false;
};

}  // namespace bonbon

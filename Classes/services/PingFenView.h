#pragma once

#include "BaseView.h"
#include "core/Singleton.h"

namespace bonbon {

// Opens the rating prompt on every third visit of the map, until the player accepts it.
class PingFenManager : public Singleton<PingFenManager> {
public:
    // Counts a visit, and answers whether the prompt was opened.
    bool check_add_pingfen();

    int getChuXianLevel() const { return chuXianLevel; }
    void setChuXianLevel(int visits) { chuXianLevel = visits; }

private:
    int chuXianLevel = 0;  // visits since the prompt was last due
};

// The prompt that asks the player to rate the game.
class PingFenView : public SUIView {
public:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void onRun() override;
};

}  // namespace bonbon

#pragma once

#include "DataManager.h"
#include "Layers.h"
#include "game/cooking/BRELKAMOZhiZuoView.h"
#include "game/players/CookingPlayer.h"
#include "support/GameTest.h"

namespace bonbon {

// The cooking level without its opening story.
class KitchenTest : public GameTest {
protected:
    using GameTest::GameTest;

    void SetUp() override {
        gameState().set_replay(true);
        launchInto(CURRENTSCENE::Cooking);
    }

    // Straight into one step, without the steps before it.
    template <class Step>
    static Handle<Step> open() {
        wait(5);
        return kitchen().add<Step>();
    }

    // Of the order box's three places, counted from 1.
    static std::vector<int> ticks() {
        std::vector<int> places;
        for (const int place : {1, 2, 3}) {
            if (node("icon_duigou", place).isShown()) places.push_back(place);
        }
        return places;
    }

    // An ingredient that the step does not ask for.
    static int unordered(const cook::Picks& ordered) {
        int id = 1;
        while (std::ranges::count(ordered, id) > 0) ++id;
        return id;
    }
};

}  // namespace bonbon

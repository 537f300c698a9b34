#pragma once

#include <vector>

#include "Records.h"
#include "core/Singleton.h"

namespace bonbon {

struct TROPHY_TYPE {
    int id = 0;
    // Its place in the trophy room, in layout points.
    int x = 0;
    int y = 0;
    bool opened = false;

    bool isPlaced() const { return x != 0 || y != 0; }
};

// The nine trophies: which have been won, where they stand, and which one is still to be presented.
class TrophyManager : public engine::Singleton<TrophyManager> {
public:
    static constexpr int kTrophyCount = 9;

    void openTrophy(int id);
    void changeTrophyPosition(int id, int x, int y);
    TROPHY_TYPE getTrophy(int id) const { return recordOrBlank(trophies, id); }

    // If a trophy is still to be presented, opens its popup and answers true.
    bool getIsNewOpenTrophy();
    // Its id, or 0.
    int getNewOpenTrophy() const { return newTrophy; }
    void setNewOpenTrophy(int id) { newTrophy = id; }

private:
    friend class LocalManager;

    std::vector<TROPHY_TYPE> trophies = numberedRecords<TROPHY_TYPE>(kTrophyCount);
    int newTrophy = 0;
};

inline TrophyManager& trophyCase() {
    return TrophyManager::getInstance();
}

}  // namespace bonbon

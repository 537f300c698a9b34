/*
 * Changes trophy records and saves after each change, ignoring unknown ids.
 */
#include "rewards/TrophyManager.h"

#include "Layers.h"
#include "LocalManager.h"
#include "rewards/TrophyView.h"

namespace bonbon {

void TrophyManager::openTrophy(int id) {
    TROPHY_TYPE* trophy = findRecord(trophies, id);
    // A trophy won again is not marked as new a second time.
    if (!trophy || trophy->opened) return;
    trophy->opened = true;
    setNewOpenTrophy(id);
    savedState().writeLocal_Trophy();
}

void TrophyManager::changeTrophyPosition(int id, int x, int y) {
    TROPHY_TYPE* trophy = findRecord(trophies, id);
    if (!trophy) return;
    trophy->x = x;
    trophy->y = y;
    savedState().writeLocal_Trophy();
}

bool TrophyManager::getIsNewOpenTrophy() {
    // The popup resets the id to 0 when it runs, so one win is presented once.
    if (newTrophy < 1) return false;
    uiLayer().add<TrophyOpenView>();
    return true;
}

}  // namespace bonbon

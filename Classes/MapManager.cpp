/*
 * Opens a place of the map once and saves it; an unknown number or an open place changes nothing.
 */
#include "MapManager.h"

#include "LocalManager.h"

namespace bonbon {

void MapManager::openMap(int id) {
    MAP_TYPE* map = findRecord(maps, id);
    if (!map || map->opened) return;
    newOpenMap = id;
    map->opened = true;
    savedState().writeLocal_Map();
}

}  // namespace bonbon

/*
 * Keeps the map's numbered places and which of them is open, newly opened and current.
 */
#pragma once

#include <vector>

#include "Records.h"
#include "core/Singleton.h"

namespace bonbon {

struct MAP_TYPE {
    int id = 0;
    bool opened = false;
};

// The ten places of the map and the one chosen last.
class MapManager : public engine::Singleton<MapManager> {
public:
    void openMap(int id);
    MAP_TYPE getMap(int id) const { return recordOrBlank(maps, id); }

    int getNewOpenMap() const { return newOpenMap; }
    void setNewOpenMap(int id) { newOpenMap = id; }
    int getCurrentMap() const { return currentMap; }
    void setCurrentMap(int id) { currentMap = id; }

private:
    friend class LocalManager;

    // Place 1 is at index 0, and so on up to place 10 at index 9.
    std::vector<MAP_TYPE> maps = numberedRecords<MAP_TYPE>(10);
    // Matches no place, since the numbers start at 1.
    int newOpenMap = 0;
    int currentMap = 1;
};

}  // namespace bonbon

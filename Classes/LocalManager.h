#pragma once

#include "core/Singleton.h"

namespace bonbon {

// Knows the keys of the saved settings: it reads them all at start-up, and stores one subject at a time.
class LocalManager : public engine::Singleton<LocalManager> {
public:
    void readLocal();

    void writeLocal_Language();
    void writeLocal_Sound();
    void writeLocal_Map();
    void writeLocal_Collect();
    void writeLocal_Trophy();
    void writeLocal_Daily();
};

inline LocalManager& savedState() {
    return LocalManager::getInstance();
}

}  // namespace bonbon

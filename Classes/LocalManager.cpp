#include "LocalManager.h"

#include <fmt/core.h>

#include "LanguageManager.h"
#include "MapManager.h"
#include "SoundManager.h"
#include "io/Settings.h"

namespace bonbon {
namespace {

using engine::settings;

constexpr const char* kLanguageKey = "language";
constexpr const char* kSoundKey = "sound_flag";

// Such as "trophy9_x".
std::string keyOf(const char* subject, int id, const char* field = "open") {
    return fmt::format("{}{}_{}", subject, id, field);
}

}  // namespace

void LocalManager::readLocal() {
    languages().setCurrentLanguage(static_cast<LANGUAGE_TYPE>(settings().getInt(kLanguageKey)));
    // The whole island is open from the start, whatever is stored.
    for (MAP_TYPE& map : MapManager::getInstance().maps) map.opened = true;
    sounds().setSoundFlag(settings().getBool(kSoundKey, true));
}

void LocalManager::writeLocal_Language() {
    settings().setInt(kLanguageKey, static_cast<int>(languages().getCurrentLanguage()));
}

void LocalManager::writeLocal_Sound() {
    settings().setBool(kSoundKey, sounds().getSoundFlag());
}

void LocalManager::writeLocal_Map() {
    settings().setTogether([] {
        for (const MAP_TYPE& map : MapManager::getInstance().maps) settings().setBool(keyOf("map", map.id), map.opened);
    });
}

}  // namespace bonbon

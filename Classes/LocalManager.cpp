/*
 * Carries state between the saved settings and the managers that hold it during play. readLocal
 * fills the managers, and each write method stores what one subject holds at that moment, so a
 * caller changes the record first and writes afterwards, as MapManager::openMap does. Reading and
 * writing build their keys with the same constants and keyOf, which is what makes a stored value
 * come back.
 */
#include "LocalManager.h"

#include <fmt/core.h>

#include "LanguageManager.h"
#include "MapManager.h"
#include "SoundManager.h"
#include "io/Settings.h"
#include "rewards/CollectionManager.h"
#include "rewards/DailyManager.h"
#include "rewards/TrophyManager.h"
#include "services/GameJieSuoManager.h"

namespace bonbon {
namespace {

using engine::settings;

// Changing one of these strings, or the pattern in keyOf, cuts players off from the values they
// have already stored.
constexpr const char* kLanguageKey = "language";
constexpr const char* kSoundKey = "sound_flag";
constexpr const char* kDailyTimeKey = "dailyTime";

// Such as "trophy9_x".
std::string keyOf(const char* subject, int id, const char* field = "open") {
    // With the default field, card 3 of "collection" gives "collection3_open".
    return fmt::format("{}{}_{}", subject, id, field);
}

// Edits a local copy of the lock list and hands it back whole; each lock names its own key.
void readItemLocks() {
    std::vector<GAMEJIESUO_TYPE> locks = savedLocks().getLockList();
    for (GAMEJIESUO_TYPE& lock : locks) lock.open = settings().getBool(lock.savedKey());
    savedLocks().setLockList(std::move(locks));
}

}  // namespace

void LocalManager::readLocal() {
    // The language is stored as the enum's number, so reordering LANGUAGE_TYPE would change what
    // existing saves mean.
    languages().setCurrentLanguage(static_cast<LANGUAGE_TYPE>(settings().getInt(kLanguageKey)));
    // The whole island is open from the start, whatever is stored.
    for (MAP_TYPE& map : MapManager::getInstance().maps) map.opened = true;
    for (COLLECT_TYPE& card : collection().cards) card.collected = settings().getBool(keyOf("collection", card.id));
    for (TROPHY_TYPE& trophy : trophyCase().trophies) {
        trophy.x = settings().getInt(keyOf("trophy", trophy.id, "x"));
        trophy.y = settings().getInt(keyOf("trophy", trophy.id, "y"));
        trophy.opened = settings().getBool(keyOf("trophy", trophy.id));
    }
    dailyRewards().setDailyTime(settings().getInt(kDailyTimeKey));
    for (DAILY_TYPE& reward : dailyRewards().days) reward.opened = settings().getBool(keyOf("daily", reward.day));
    // With nothing stored yet, the sound starts switched on.
    sounds().setSoundFlag(settings().getBool(kSoundKey, true));
    readItemLocks();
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

void LocalManager::writeLocal_Collect() {
    settings().setTogether([] {
        for (const COLLECT_TYPE& card : collection().cards) {
            settings().setBool(keyOf("collection", card.id), card.collected);
        }
    });
}

void LocalManager::writeLocal_Trophy() {
    // A trophy takes three keys: trophy 2 uses trophy2_x, trophy2_y and trophy2_open, the ones
    // readLocal asks for.
    settings().setTogether([] {
        for (const TROPHY_TYPE& trophy : trophyCase().trophies) {
            settings().setInt(keyOf("trophy", trophy.id, "x"), trophy.x);
            settings().setInt(keyOf("trophy", trophy.id, "y"), trophy.y);
            settings().setBool(keyOf("trophy", trophy.id), trophy.opened);
        }
    });
}

void LocalManager::writeLocal_Daily() {
    settings().setTogether([] {
        settings().setInt(kDailyTimeKey, dailyRewards().getDailyTime());
        for (const DAILY_TYPE& reward : dailyRewards().days)
            settings().setBool(keyOf("daily", reward.day), reward.opened);
    });
}

}  // namespace bonbon

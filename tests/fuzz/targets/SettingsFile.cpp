/*
 * Starts the settings from arbitrary bytes, saves, and starts them again. renew drops what is in
 * memory, so the second start can know only what reached the file.
 */
#include <filesystem>

#include "Game.h"
#include "LanguageManager.h"
#include "LocalManager.h"
#include "fuzz/Target.h"
#include "io/Files.h"
#include "io/Settings.h"

namespace bonbon::fuzz {

// A start with this store, a save, and another start.
void feedSettingsFile(std::string_view bytes) {
    const std::filesystem::path file = placeFile("settings.json", bytes);
    const std::filesystem::path aside = writablePath("settings.json.damaged");
    renew(settings());
    require(readFile(exists(file) ? file : aside) == bytes, "a store is read or set aside, never lost");
    // A copy left here could stand in for the next input's. Removing a file that is not there is
    // no error.
    remove(aside);

    savedState().readLocal();
    const LANGUAGE_TYPE language = languages().getCurrentLanguage();
    require(language >= LANGUAGE_TYPE::Chinese && language <= LANGUAGE_TYPE::German, "the game has a language");

    // Read before the save, to compare with the value after the second start.
    const bool agreed = settings().getBool("yinsi_agree");
    require(settings().setInt("written", 7), "the store can be saved");
    renew(settings());
    require(settings().getInt("written") == 7 && settings().getBool("yinsi_agree") == agreed,
            "what was saved is read back");
}

}  // namespace bonbon::fuzz

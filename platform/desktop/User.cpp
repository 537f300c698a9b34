/*
 * Reads the user's language and folders from the environment. Both folder lookups share the rule
 * that an absolute path in an XDG variable wins over a place under the home folder. The pictures
 * folder is first sought in the user's own list, and the language is the first wish that matches
 * the table of codes.
 */
#include "desktop/User.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <string_view>

#include "io/Files.h"

namespace bonbon::desktop {
namespace {

namespace fs = std::filesystem;

constexpr std::pair<std::string_view, LANGUAGE_TYPE> kLanguageCodes[] = {
    {"zh", LANGUAGE_TYPE::Chinese},    {"en", LANGUAGE_TYPE::English},  {"ar", LANGUAGE_TYPE::Arabic},
    {"pt", LANGUAGE_TYPE::Portuguese}, {"es", LANGUAGE_TYPE::Spanish},  {"vi", LANGUAGE_TYPE::Vietnamese},
    {"id", LANGUAGE_TYPE::Indonesian}, {"ru", LANGUAGE_TYPE::Russian},  {"fr", LANGUAGE_TYPE::French},
    {"ko", LANGUAGE_TYPE::Korean},     {"ja", LANGUAGE_TYPE::Japanese}, {"th", LANGUAGE_TYPE::Thai},
    {"de", LANGUAGE_TYPE::German},
};

// An unset variable reads as an empty one.
std::string variable(const char* name) {
    const char* const value = std::getenv(name);
    return value ? value : "";
}

// "pt" of "pt_BR.UTF-8".
std::string codeOf(const std::string& locale) {
    // Without a separator the search gives npos, and the whole text is the code.
    return locale.substr(0, locale.find_first_of("_.@-"));
}

std::string messageLocale() {
    // In POSIX order of precedence: the first that is not empty decides.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (std::string locale = variable(name); !locale.empty()) return locale;
    }
    return {};
}

fs::path homeFolder() {
    if (const std::string home = variable("HOME"); !home.empty()) return home;
    // Without HOME the account database is asked, and if it has no entry, the current folder
    // serves.
    const passwd* const account = ::getpwuid(::getuid());
    return account ? account->pw_dir : ".";
}

// A relative path in one of these variables counts as none.
fs::path folderNamedBy(const char* name, const char* underHome) {
    const fs::path folder = variable(name);
    return folder.is_absolute() ? folder : homeFolder() / underHome;
}

// The user's folders are listed in lines like XDG_PICTURES_DIR="$HOME/Bilder".
std::optional<fs::path> listedPicturesFolder() {
    constexpr std::string_view kStart = "XDG_PICTURES_DIR=\"";
    constexpr std::string_view kHome = "$HOME";

    const fs::path list = folderNamedBy("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs";
    // A list that cannot be read counts as empty, and the loop finds nothing.
    std::istringstream lines(engine::readFile(list).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(kStart)) continue;
        // In the example above the value starts at 18 and the last quote is at 30, so 12
        // characters are taken: $HOME/Bilder.
        std::string folder = line.substr(kStart.size(), line.rfind('"') - kStart.size());
        if (folder.starts_with(kHome)) folder.replace(0, kHome.size(), homeFolder());
        // A path that is still relative is passed over, and the search goes on with the next line.
        if (folder.starts_with('/')) return folder;
    }
    return std::nullopt;
}

}  // namespace

LANGUAGE_TYPE userLanguage() {
    // As in other programs, LANGUAGE lists wishes that come before the locale, unless that asks for no translation.
    const std::string locale = messageLocale();
    // "C.UTF-8" counts too, as its code is "C". The list of wishes is then empty and the answer is
    // English.
    const bool untranslated = codeOf(locale) == "C" || locale == "POSIX";
    std::istringstream wishes(untranslated ? "" : variable("LANGUAGE") + ':' + locale);
    // With LANGUAGE "nl:fr" and the locale "de_DE.UTF-8" the wishes are nl, fr and de_DE.UTF-8.
    // The table has no nl, so French is chosen.
    for (std::string wish; std::getline(wishes, wish, ':');) {
        for (const auto& [code, language] : kLanguageCodes) {
            if (code == codeOf(wish)) return language;
        }
    }
    return LANGUAGE_TYPE::English;
}

fs::path userDataFolder() {
    return folderNamedBy("XDG_DATA_HOME", ".local/share") / "bonbon-isle";
}

fs::path userPicturesFolder() {
    return listedPicturesFolder().value_or(folderNamedBy("XDG_PICTURES_DIR", "Pictures"));
}

}  // namespace bonbon::desktop

/*
 * Turns a choice of language into a loaded table of texts. A named language goes straight to
 * applyLanguageNumber, while System is passed to the SDK. The current language is never System,
 * which readLanguage relies on for its index.
 */
#include "LanguageManager.h"

#include <fmt/core.h>

#include <array>

#include "LocalManager.h"
#include "services/SDKManager.h"

namespace bonbon {
namespace {

// In the order of LANGUAGE_TYPE.
constexpr std::array<const char*, LanguageManager::kLanguageCount> kFileWords{
    "zhongwen", "yingyu", "alaboyu", "putaoyayu", "xibanyayu", "yuenanyu", "yinniyu",
    "eyu",      "fayu",   "hanyu",   "riyu",      "taiyu",     "deyu"};

}  // namespace

void LanguageManager::setCurrentLanguage(LANGUAGE_TYPE language) {
    if (language != LANGUAGE_TYPE::System) return applyLanguageNumber(static_cast<int>(language));

    sdk().getLanguage();
    // A host that cannot tell changes nothing, but at start-up there must be words all the same.
    if (table.isEmpty()) readLanguage();
}

void LanguageManager::applyLanguageNumber(int number) {
    // 0 is System, so it counts as unknown here: English is loaded and the saved choice stays.
    const bool known = number >= 1 && number <= kLanguageCount;
    current = known ? static_cast<LANGUAGE_TYPE>(number) : LANGUAGE_TYPE::English;
    readLanguage();
    if (known) savedState().writeLocal_Language();
}

void LanguageManager::readLanguage() {
    // The names start at index 0 and the languages at 1: Chinese, 1, reads language_zhongwen.xml.
    table = engine::Property::load(fmt::format("language/language_{}.xml", kFileWords[static_cast<int>(current) - 1]));
}

std::string LanguageManager::getInfo(const std::string& id, const std::string& field) const {
    for (const engine::Property& entry : table.items()) {
        if (entry["id"].asString() == id) return entry[field].asString();
    }
    return {};
}

}  // namespace bonbon

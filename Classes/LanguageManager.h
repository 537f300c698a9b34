#pragma once

#include <string>

#include "core/Singleton.h"
#include "io/PropertyList.h"

namespace bonbon {

enum class LANGUAGE_TYPE {
    System,
    Chinese,
    English,
    Arabic,
    Portuguese,
    Spanish,
    Vietnamese,
    Indonesian,
    Russian,
    French,
    Korean,
    Japanese,
    Thai,
    German,
};

// The player's language and its table of texts.
class LanguageManager : public engine::Singleton<LanguageManager> {
public:
    static constexpr int kLanguageCount = 13;

    LANGUAGE_TYPE getCurrentLanguage() const { return current; }
    // Loads the language and saves the choice; System asks the Java side which it is.
    void setCurrentLanguage(LANGUAGE_TYPE language);
    // The same for a number from outside. One that names no language gives English, and is not saved.
    void applyLanguageNumber(int number);

    void readLanguage();
    // The field of the first entry with that id; empty if there is none.
    std::string getInfo(const std::string& id, const std::string& field) const;

private:
    LANGUAGE_TYPE current = LANGUAGE_TYPE::English;
    engine::Property table;
};

inline LanguageManager& languages() {
    return LanguageManager::getInstance();
}

// A text in the player's language.
inline std::string textOf(const std::string& id) {
    return languages().getInfo(id, "info");
}

}  // namespace bonbon

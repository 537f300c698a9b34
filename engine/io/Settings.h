#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "core/Singleton.h"

namespace engine {

// The key-value store in the writable folder. A damaged store is set aside and the defaults apply.
class Settings : public Singleton<Settings> {
public:
    // Reads the store.
    Settings();

    bool getBool(const std::string& key, bool fallback = false) const;
    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0) const;

    // Each saves at once, unless the value is already stored, and answers whether the value is now on disk.
    bool setBool(const std::string& key, bool value);
    bool setInt(const std::string& key, int value);
    bool setFloat(const std::string& key, float value);

    // Runs `changes` and saves all that it set in one write, so they are stored together or not at all.
    bool setTogether(const std::function<void()>& changes);

private:
    using Value = std::variant<bool, double>;

    template <class T>
    std::optional<T> find(const std::string& key) const;
    bool set(const std::string& key, Value value);
    bool load();
    void setAside();
    bool save();

    std::map<std::string, Value> values;
    bool unsaved = false;
    bool mayOverwrite = true;
    int openGroups = 0;
};

inline Settings& settings() {
    return Settings::getInstance();
}

}  // namespace engine

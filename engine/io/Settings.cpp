/*
 * Keeps settings in a map in memory and mirrors them to one JSON file. The constructor fills the
 * map from the file, the getters read only the map, and the setters go through set() to save(),
 * which rewrites the whole file when something has changed. Numbers are stored as double whether
 * they came as int or float, so the getter decides what a caller sees.
 */
#include "io/Settings.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <cmath>
#include <limits>

#include "core/Log.h"
#include "io/Files.h"
#include "io/Json.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kStoreName = "settings.json";

bool isTaken(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

// Starts from lowest() because min() of a floating type is its smallest positive value. NaN fails
// both comparisons and so does not fit.
template <class T>
bool fits(double number) {
    return number >= std::numeric_limits<T>::lowest() && number <= std::numeric_limits<T>::max();
}

bool isInt(double number) {
    return fits<int>(number) && number == std::trunc(number);
}

}  // namespace

Settings::Settings() {
    if (isTaken(writablePath(kStoreName)) && !load()) setAside();
}

template <class T>
std::optional<T> Settings::find(const std::string& key) const {
    const auto entry = values.find(key);
    if (entry == values.end() || !std::holds_alternative<T>(entry->second)) return std::nullopt;
    return std::get<T>(entry->second);
}

bool Settings::getBool(const std::string& key, bool fallback) const {
    return find<bool>(key).value_or(fallback);
}

// A stored 3.0 gives 3, but a stored 2.5 gives the fallback, not 2.
int Settings::getInt(const std::string& key, int fallback) const {
    const auto number = find<double>(key);
    return number && isInt(*number) ? static_cast<int>(*number) : fallback;
}

float Settings::getFloat(const std::string& key, float fallback) const {
    const auto number = find<double>(key);
    return number ? static_cast<float>(*number) : fallback;
}

bool Settings::setBool(const std::string& key, bool value) {
    return set(key, value);
}

bool Settings::setInt(const std::string& key, int value) {
    return set(key, static_cast<double>(value));
}

// JSON has no infinity or NaN, so such a value is refused before it reaches the map.
bool Settings::setFloat(const std::string& key, float value) {
    return std::isfinite(value) && set(key, static_cast<double>(value));
}

// Groups may nest: the count holds save() back until the outermost one ends. Meanwhile a setter
// that changed something answers false.
bool Settings::setTogether(const std::function<void()>& changes) {
    ++openGroups;
    changes();
    --openGroups;
    return save();
}

bool Settings::set(const std::string& key, Value value) {
    const auto [entry, isNew] = values.try_emplace(key, value);
    // try_emplace leaves an existing entry alone, so this still compares with the old value. The
    // flag stays set after a failed write, so setting even an equal value tries again.
    unsaved = unsaved || isNew || entry->second != value;
    entry->second = value;
    return save();
}

bool Settings::load() {
    const auto document = parseJson(readFile(writablePath(kStoreName)).value_or(""));
    if (!document || !document->IsObject()) return false;
    for (const auto& [name, value] : document->GetObject()) {
        if (!value.IsBool() && !value.IsNumber()) return false;
        // No getter could give it, and one that was read as infinite would spoil the next save.
        if (value.IsNumber() && !fits<float>(value.GetDouble())) continue;
        values[name.GetString()] = value.IsBool() ? Value(value.GetBool()) : Value(value.GetDouble());
    }
    return true;
}

void Settings::setAside() {
    // load() may have stopped at a bad entry after storing the ones before it.
    values.clear();
    const fs::path store = writablePath(kStoreName);
    fs::path aside = store.string() + ".damaged";
    for (int number = 2; isTaken(aside); ++number) aside = fmt::format("{}.damaged-{}", store.string(), number);

    std::error_code error;
    fs::rename(store, aside, error);
    // If the damaged file could not be moved, it still lies at the store's path, and save()
    // refuses to write over it.
    mayOverwrite = !error;
    if (error) {
        logProblem("{} is damaged and cannot be set aside: {}", store.string(), error.message());
    } else {
        logProblem("{} is damaged; it is kept as {}", store.string(), aside.filename().string());
    }
}

bool Settings::save() {
    if (!unsaved) return true;
    if (openGroups > 0 || !mayOverwrite) return false;

    rapidjson::StringBuffer text;
    rapidjson::PrettyWriter writer(text);
    writer.StartObject();
    for (const auto& [key, value] : values) {
        writer.Key(key.c_str());
        if (const bool* flag = std::get_if<bool>(&value)) {
            writer.Bool(*flag);
        } else if (const double number = std::get<double>(value); isInt(number)) {
            writer.Int(static_cast<int>(number));
        } else {
            writer.Double(number);
        }
    }
    writer.EndObject();
    unsaved = !writeFile(writablePath(kStoreName), fmt::format("{}\n", text.GetString()));
    return !unsaved;
}

}  // namespace engine

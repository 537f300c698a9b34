#pragma once

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Colour.h"
#include "core/Geometry.h"
#include "io/Json.h"
#include "io/ParsedFiles.h"

namespace engine {

// A value in a JSON resource, read strictly: one of the wrong type or size throws FormatError, and so does a missing
// one that has no fallback.
class JsonField {
public:
    explicit JsonField(const Json* value, std::string_view name = "the top level") : value(value), name(name) {}

    bool exists() const { return value != nullptr; }
    std::string getName() const { return std::string(name); }

    JsonField operator[](const char* member) const;
    // A missing array or object is an empty one.
    std::vector<JsonField> items() const;
    std::vector<JsonField> members() const;

    std::string text(std::optional<std::string> fallback = {}) const;
    float number(std::optional<float> fallback = {}) const;
    int whole(std::optional<int> fallback = {}) const;
    bool flag(std::optional<bool> fallback = {}) const;
    Opacity byte(std::optional<Opacity> fallback = {}) const;
    Vec2 point(std::optional<Vec2> fallback = {}) const;
    Colour colour(std::optional<Colour> fallback = {}) const;
    // An array of exactly `count` items.
    std::vector<JsonField> tuple(std::size_t count) const;

    [[noreturn]] void reject(std::string_view expected) const;

private:
    const Json* value;
    std::string_view name;
};

// The value of an enumeration whose names are `words`, in order.
template <class Enum>
Enum enumerator(const std::string& word, std::initializer_list<std::string_view> words) {
    const auto found = std::ranges::find(words, word);
    if (found == words.end()) throw FormatError("unknown word \"" + word + '"');
    return static_cast<Enum>(found - words.begin());
}

// What `read` makes of the top level of a JSON text.
template <class Read>
auto readJson(std::string_view text, Read read) {
    const auto document = parseJson(text);
    if (!document) throw FormatError("not JSON");
    return read(JsonField(&*document));
}

}  // namespace engine

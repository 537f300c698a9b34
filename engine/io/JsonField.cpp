/*
 * Reads typed values out of parsed JSON and throws an error that names the field at the first
 * mismatch. A field may stand for a missing value: looking up a member does not fail, but reading
 * it does unless there is a fallback. Fields point into the document and its names, so the
 * document must outlive them.
 */
#include "io/JsonField.h"

#include <fmt/core.h>

#include <cmath>

namespace engine {
namespace {

// No size, place or time comes near it, and sums and products of such numbers stay finite.
constexpr double kLargestNumber = 1e6;

}  // namespace

// The new field keeps a view of `member`, so that text must live as long as the field.
JsonField JsonField::operator[](const char* member) const {
    if (!value || !value->IsObject()) reject("an object");
    return JsonField(findMember(*value, member), member);
}

std::vector<JsonField> JsonField::items() const {
    std::vector<JsonField> found;
    if (!value) return found;
    if (!value->IsArray()) reject("an array");
    // Items carry the array's name, so an error in one of them names the array.
    for (const Json& item : value->GetArray()) found.emplace_back(&item, name);
    return found;
}

std::vector<JsonField> JsonField::members() const {
    std::vector<JsonField> found;
    if (!value) return found;
    if (!value->IsObject()) reject("an object");
    for (const auto& member : value->GetObject()) found.emplace_back(&member.value, member.name.GetString());
    return found;
}

// A fallback stands in for a missing value, not for one of the wrong type, which is still
// rejected. The other readers follow the same rule.
std::string JsonField::text(std::optional<std::string> fallback) const {
    if (!value && fallback) return *fallback;
    if (!value || !value->IsString()) reject("a string");
    return {value->GetString(), value->GetStringLength()};
}

float JsonField::number(std::optional<float> fallback) const {
    if (!value && fallback) return *fallback;
    // The limit itself passes: 1000000 is taken and 1000001 is rejected.
    if (!value || !value->IsNumber() || std::abs(value->GetDouble()) > kLargestNumber) reject("a number");
    return value->GetFloat();
}

int JsonField::whole(std::optional<int> fallback) const {
    if (!value && fallback) return *fallback;
    if (!value || !value->IsInt()) reject("a whole number");
    return value->GetInt();
}

bool JsonField::flag(std::optional<bool> fallback) const {
    if (!value && fallback) return *fallback;
    if (!value || !value->IsBool()) reject("true or false");
    return value->GetBool();
}

Opacity JsonField::byte(std::optional<Opacity> fallback) const {
    // Read as an int first, so that 256 is rejected here and does not wrap to 0 in the cast.
    const int read = whole(fallback);
    if (read < 0 || read > kOpaque) reject("from 0 to 255");
    return static_cast<Opacity>(read);
}

Vec2 JsonField::point(std::optional<Vec2> fallback) const {
    if (!value && fallback) return *fallback;
    const auto parts = tuple(2);
    return {parts[0].number(), parts[1].number()};
}

Colour JsonField::colour(std::optional<Colour> fallback) const {
    if (!value && fallback) return *fallback;
    const auto parts = tuple(3);
    return {parts[0].byte(), parts[1].byte(), parts[2].byte()};
}

std::vector<JsonField> JsonField::tuple(std::size_t count) const {
    // A missing value gives no items, so it is rejected here for any count above 0.
    auto parts = items();
    if (parts.size() != count) reject(fmt::format("an array of {}", count));
    return parts;
}

void JsonField::reject(std::string_view expected) const {
    throw FormatError(fmt::format("{} should be {}", name, expected));
}

}  // namespace engine

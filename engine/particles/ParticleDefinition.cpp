/*
 * Reads a property list into particle layers and refuses values that the emitter could not work
 * with. For each key take() picks the convert() overload by the type of the field, and composite
 * types break down into the overloads for their parts. An absent key keeps the default of
 * ParticleLayer; a bad one throws a FormatError that names the key. Rules that concern a whole
 * layer are checked once its fields are read.
 */
#include "particles/ParticleDefinition.h"

#include <fmt/core.h>

#include <cmath>

#include "core/Time.h"
#include "io/ParsedFiles.h"
#include "io/PropertyList.h"

namespace engine {
namespace {

constexpr float kLargestNumber = 10'000;
constexpr std::size_t kMostLayers = 32;

void require(bool condition, const char* reason) {
    if (!condition) throw FormatError(reason);
}

// Checks the count before the items are handed out, so convertParts() cannot step past the end.
const std::vector<Property>& tuple(const Property& value, std::size_t count) {
    require(value.items().size() == count, "has the wrong number of items");
    return value.items();
}

void convert(const Property& value, float& result) {
    // Text that is no number comes back as NaN, which fails the comparison below just as a number
    // that is too large does.
    result = value.asFloat(NAN);
    require(std::abs(result) <= kLargestNumber, "should be a number");
}

// Goes through float, so a fraction is accepted and cut off: 2.7 becomes 2. The limit is compared
// as double because float cannot hold the largest int exactly. For bool the plain overload below
// is preferred to this template.
template <std::integral Whole>
void convert(const Property& value, Whole& result) {
    float number = 0;
    convert(value, number);
    require(number >= 0 && static_cast<double>(number) <= std::numeric_limits<Whole>::max(), "is out of range");
    result = static_cast<Whole>(number);
}

// Asks twice with opposite fallbacks. A real flag gives the same answer both times; anything else
// gives false and then true, and is refused.
void convert(const Property& value, bool& result) {
    result = value.asBool();
    require(result == value.asBool(true), "should be true or false");
}

void convert(const Property& value, std::string& result) {
    result = value.asString();
    require(!result.empty(), "should be a name");
}

// The fold over the comma runs from left to right, so the items go to the parts in the order they
// are passed.
template <class... Parts>
void convertParts(const Property& value, Parts&... parts) {
    auto item = tuple(value, sizeof...(parts)).begin();
    (convert(*item++, parts), ...);
}

void convert(const Property& value, Vec2& result) {
    convertParts(value, result.x, result.y);
}

void convert(const Property& value, ParticleLayer::Range& result) {
    convertParts(value, result.from, result.to);
}

void convert(const Property& value, Colour& result) {
    convertParts(value, result.r, result.g, result.b);
}

// The list replaces the default instead of adding to it. It may not be empty: ParticleStream takes
// a remainder by the number of colours and reads the last value of grow and fade.
template <class T>
void convert(const Property& value, std::vector<T>& result) {
    require(!value.items().empty(), "should be a list");
    result.clear();
    for (const Property& item : value.items()) convert(item, result.emplace_back());
}

// Leaves `result` as it is when the key is absent.
template <class T>
void take(const Property& dictionary, const char* key, T& result) {
    // Puts the key before the reason, as in "rate should be a number".
    try {
        if (!dictionary[key].isEmpty()) convert(dictionary[key], result);
    } catch (const FormatError& error) {
        throw FormatError(fmt::format("{} {}", key, error.what()));
    }
}

ParticleLayer readLayer(const Property& from) {
    ParticleLayer layer;
    take(from, "pictures", layer.pictures);
    take(from, "colours", layer.colours);
    take(from, "additive", layer.additive);
    take(from, "rate", layer.rate);
    take(from, "burst", layer.burst);
    take(from, "delay", layer.delay);
    take(from, "every", layer.every);
    take(from, "life", layer.life);
    take(from, "offset", layer.offset);
    take(from, "area", layer.area);
    take(from, "radius", layer.radius);
    take(from, "angle", layer.angle);
    take(from, "speed", layer.speed);
    take(from, "even", layer.even);
    take(from, "shape", layer.shape);
    take(from, "gravity", layer.gravity);
    take(from, "drag", layer.drag);
    take(from, "size", layer.size);
    take(from, "grow", layer.grow);
    take(from, "fade", layer.fade);
    take(from, "rotation", layer.rotation);
    take(from, "spin", layer.spin);
    take(from, "align", layer.align);
    take(from, "orbit", layer.orbit);
    take(from, "sway", layer.sway);
    take(from, "flutter", layer.flutter);
    take(from, "twinkle", layer.twinkle);
    // Pictures have no default, and ParticleStream draws one at random from its textures, which
    // needs at least one.
    require(!layer.pictures.empty(), "a layer has no pictures");
    require(layer.rate >= 0 && layer.delay >= 0 && layer.drag >= 0, "rate, delay and drag cannot be negative");
    // A gap of 0 means a single burst and is let through; a negative gap fails both tests.
    require(layer.every == 0 || layer.every >= kStepSeconds, "bursts cannot be less than a step apart");
    return layer;
}

}  // namespace

ParticleDefinition ParticleDefinition::read(const std::string& file) {
    const Property top = Property::load(file);
    // An unreadable file thus gives a definition that emits nothing, while a readable one with
    // wrong contents throws.
    if (top.isEmpty()) return {};  // it could not be read, and has been logged

    // This refers into `top`, which has to live until the layers are read.
    const auto& layers = top["layers"].items();
    require(!layers.empty() && layers.size() <= kMostLayers, "not a particle definition");
    ParticleDefinition definition;
    take(top, "duration", definition.duration);
    for (const Property& layer : layers) definition.layers.push_back(readLayer(layer));
    return definition;
}

}  // namespace engine

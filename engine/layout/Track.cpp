/*
 * Reads poses and keyed tracks from JSON and sets them on nodes. A track drives one property: its
 * constructor settles the target, reads the keys and insists that there is at least one and that
 * their times do not go backwards. applyTo() relies on both when it searches for the keys around a
 * moment, bends the share of the way between them by the first key's ease and blends the numbers.
 * It keeps no playing position, so moments may be asked for in whatever order.
 */
#include "layout/Track.h"

#include <algorithm>
#include <cmath>

#include "io/JsonField.h"
#include "scene/Sprite.h"

namespace engine {
namespace {

constexpr float kOvershoot = 1.7f;
// A time that was summed from steps may fall a hair short of the key that it means.
constexpr float kTimeSlack = 1e-4f;

// Runs from 0 to 1 but first dips below 0: at 0.25 it gives 0.0625 * (0.675 - 1.7), about -0.064.
float backIn(float progress) {
    return progress * progress * ((kOvershoot + 1) * progress - kOvershoot);
}

// The back eases can carry a blend beyond its keys, so it is clamped first; a value outside the
// byte's range would not survive the cast.
std::uint8_t toByte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
}

}  // namespace

// A field that is missing takes its value from a default Pose, so a scale that is left out is 1,
// not 0.
Pose Pose::read(const JsonField& object) {
    const Pose usual;
    return {.position = object["position"].point(usual.position),
            .scale = object["scale"].point(usual.scale),
            .rotation = object["rotation"].number(usual.rotation),
            .opacity = object["opacity"].byte(usual.opacity),
            .colour = object["colour"].colour(usual.colour),
            .visible = object["visible"].flag(usual.visible)};
}

void Pose::applyTo(Node& node) const {
    node.setPosition(position);
    node.setScale(scale.x, scale.y);
    node.setRotation(rotation);
    node.setOpacity(opacity);
    node.setColour(colour);
    node.setVisible(visible);
}

std::vector<Track> Track::readAll(const JsonField& object) {
    std::vector<Track> tracks;
    for (const JsonField& field : object.members()) tracks.push_back(Track(field));
    return tracks;
}

// readKey() switches on the target, so that is set before the keys are read. Two keys may share a
// time: the later one wins from then on, which makes a jump.
Track::Track(const JsonField& field)
    : target(enumerator<Target>(field.getName(),
                                {"position", "scale", "rotation", "opacity", "colour", "visible", "picture"})) {
    for (const JsonField& key : field.items()) keys.push_back(readKey(key));
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Key::time)) field.reject("keys in order of time");
}

Track::Key Track::readKey(const JsonField& field) const {
    Key key{.time = field["time"].number(),
            .ease = enumerator<Ease>(field["ease"].text("sine"),
                                     {"sine", "linear", "in", "out", "backIn", "backOut", "hold"})};
    const JsonField value = field["value"];
    switch (target) {
        case Target::Position:
        case Target::Scale: key.numbers = {value.point().x, value.point().y}; break;
        case Target::Rotation:
        case Target::Opacity: key.numbers = {value.number()}; break;
        case Target::Colour: {
            const Colour colour = value.colour();
            key.numbers = {static_cast<float>(colour.r), static_cast<float>(colour.g), static_cast<float>(colour.b)};
            break;
        }
        case Target::Visible:
            // A blended flag would be nonzero for nearly the whole way between hidden and shown,
            // so visibility holds until the next key.
            key.numbers = {value.flag() ? 1.0f : 0.0f};
            key.ease = Ease::Hold;
            break;
        case Target::Picture: key.picture = value.text(); break;
    }
    return key;
}

// Gives the share of the way to the next key. Halfway, In gives 0.25 and Out 0.75; BackOut is
// BackIn mirrored, so it shoots past 1 before it settles. Hold stays at 0, which keeps the key's
// own value.
float Track::bend(Ease ease, float progress) {
    switch (ease) {
        case Ease::Sine: return (1 - std::cos(progress * std::numbers::pi_v<float>)) / 2;
        case Ease::Linear: return progress;
        case Ease::In: return progress * progress;
        case Ease::Out: return progress * (2 - progress);
        case Ease::BackIn: return backIn(progress);
        case Ease::BackOut: return 1 - backIn(1 - progress);
        case Ease::Hold: break;
    }
    return 0;
}

void Track::applyTo(Node& node, float seconds) const {
    // Finds the first key that is clearly later than the moment. With a key at 1, the moment
    // 0.99995 already counts as having reached it.
    const auto next = std::ranges::upper_bound(keys, seconds + kTimeSlack, {}, &Key::time);
    // Before the first key there is no earlier one, so the first stands in; the test below then
    // fails and its value is used as it is.
    const Key& key = next == keys.begin() ? *next : *std::prev(next);
    Numbers value = key.numbers;
    if (next != keys.end() && seconds > key.time + kTimeSlack) {
        // The test above means that the next key is strictly later, so the divisor is positive.
        // With linear keys of 10 at 1 second and 20 at 3, the moment 1.5 has a share of 0.25 and
        // gives 12.5.
        const float share = bend(key.ease, (seconds - key.time) / (next->time - key.time));
        for (std::size_t i = 0; i < value.size(); ++i) value[i] = std::lerp(value[i], next->numbers[i], share);
    }

    switch (target) {
        case Target::Position: return node.setPosition({value[0], value[1]});
        case Target::Scale: return node.setScale(value[0], value[1]);
        case Target::Rotation: return node.setRotation(value[0]);
        case Target::Opacity: return node.setOpacity(toByte(value[0]));
        case Target::Colour: return node.setColour({toByte(value[0]), toByte(value[1]), toByte(value[2])});
        case Target::Visible: return node.setVisible(value[0] != 0);
        case Target::Picture:
            // This runs at each step of a timeline, so the picture is set only when it differs
            // from the sprite's file. Nodes that are not sprites ignore the track.
            if (auto* sprite = dynamic_cast<Sprite*>(&node); sprite && sprite->getFile() != key.picture) {
                key.picture.empty() ? sprite->setTexture(nullptr) : sprite->setPicture(key.picture);
            }
    }
}

}  // namespace engine

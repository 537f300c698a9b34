#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/Colour.h"
#include "core/Geometry.h"

namespace engine {

class JsonField;
class Node;

// How a node of a scene file or a bone of a skeleton stands before anything moves it.
struct Pose {
    Vec2 position;
    Vec2 scale{1, 1};
    float rotation = 0;
    Opacity opacity = kOpaque;
    Colour colour;
    bool visible = true;

    static Pose read(const JsonField& object);
    void applyTo(Node& node) const;
};

// One property of a node over time. It holds its first value before the first key and its last after the last.
class Track {
public:
    // From an object that has an array of keys under the name of each property.
    static std::vector<Track> readAll(const JsonField& object);

    void applyTo(Node& node, float seconds) const;

private:
    enum class Target { Position, Scale, Rotation, Opacity, Colour, Visible, Picture };
    enum class Ease { Sine, Linear, In, Out, BackIn, BackOut, Hold };
    using Numbers = std::array<float, 3>;

    struct Key {
        float time = 0;
        Ease ease = Ease::Hold;  // towards the next key
        Numbers numbers{};
        std::string picture;
    };

    explicit Track(const JsonField& field);
    Key readKey(const JsonField& field) const;
    static float bend(Ease ease, float progress);

    Target target;
    std::vector<Key> keys;
};

}  // namespace engine

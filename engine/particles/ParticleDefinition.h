#pragma once

#include <string>
#include <vector>

#include "core/Colour.h"
#include "core/Geometry.h"

namespace engine {

// One stream of like particles. docs/art.md says what each value means.
struct ParticleLayer {
    struct Range {
        float from = 0;
        float to = 0;
    };

    std::vector<std::string> pictures;
    std::vector<Colour> colours{kWhite};
    bool additive = false;

    float rate = 0;
    int burst = 0;
    float delay = 0;
    float every = 0;
    Range life{1, 1};

    Vec2 offset;
    Vec2 area;
    Range radius;
    Range angle{0, 360};
    Range speed;
    bool even = false;
    std::vector<Vec2> shape;
    float gravity = 0;
    float drag = 0;

    Range size{32, 32};
    std::vector<float> grow{1};
    std::vector<float> fade{1, 1, 1, 0};
    Range rotation;
    Range spin;
    bool align = false;
    Range orbit;
    float sway = 0;
    float flutter = 0;
    float twinkle = 0;
};

// A parsed particle file. By default it emits nothing.
struct ParticleDefinition {
    float duration = 0;
    std::vector<ParticleLayer> layers;

    // Throws FormatError.
    static ParticleDefinition read(const std::string& file);
};

}  // namespace engine

#pragma once

#include <memory>
#include <random>
#include <vector>

#include "particles/ParticleDefinition.h"
#include "scene/Node.h"

namespace engine {

class Texture;

// The live particles of one layer, in window points. Where each is follows from its birth and its age alone, so a step
// costs next to nothing until it is drawn.
class ParticleStream {
public:
    // A step of the emitter: from when to when it emitted, and how it moved meanwhile.
    struct Emission {
        double from = 0;
        double to = 0;
        Vec2 lastOrigin;
        Transform toWindow;
    };

    ParticleStream(const ParticleLayer& layer, std::vector<std::shared_ptr<Texture>> textures);

    void age(float seconds);
    void emit(const Emission& emission);
    // `state` maps window points to where they are drawn.
    void draw(DrawList& list, const DrawState& state) const;

    int getCount() const { return static_cast<int>(particles.size()); }

private:
    struct Particle {
        Vec2 origin;  // where the emitter was
        Vec2 start;   // from there
        Vec2 velocity;
        float scale;  // the emitter's
        float age;
        float life;
        float width;
        float rotation;
        float spin;
        float orbit;
        float phase;
        Colour colour;
        std::size_t picture;
    };

    void bear(const Emission& emission, double time, int number);
    Vec2 direction(int number);
    Transform placement(const Particle& particle) const;
    float pick(ParticleLayer::Range range);

    const ParticleLayer& layer;
    std::vector<std::shared_ptr<Texture>> textures;
    std::vector<Particle> particles;
    std::minstd_rand generator;
};

}  // namespace engine

#pragma once

#include <string>

#include "scene/Node.h"

namespace engine {

// An emitter. Its particles stay where they were born when it moves, and once it is spent it costs nothing.
class ParticleSystem : public Node {
public:
    static constexpr float kEndless = -1;

    // A definition that cannot be read is logged and emits nothing.
    explicit ParticleSystem(const std::string& file);
    // Endless rain that falls from a line through the emitter, as wide as the window.
    static ParticleSystem& makeRain();

    const std::string& getFile() const;
    // How long it emits, counted from its start; 0 stops it.
    void setDuration(float seconds);
    // Whether it removes itself after its last particle.
    void setAutoRemove(bool value);
    int getParticleCount() const;
};

}  // namespace engine

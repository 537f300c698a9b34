#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Time.h"
#include "scene/Node.h"

namespace engine {

class ParticleStream;
struct ParticleDefinition;

// An emitter. Its particles stay where they were born when it moves, and once it is spent it costs nothing.
class ParticleSystem : public Node {
public:
    static constexpr float kEndless = -1;

    // One that emits nothing.
    ParticleSystem();
    // A definition that cannot be read is logged and emits nothing.
    explicit ParticleSystem(const std::string& file);
    ~ParticleSystem() override;
    // Endless rain that falls from a line through the emitter and, at scale 1, covers a layout.
    static ParticleSystem& makeRain();

    const std::string& getFile() const { return file; }
    // How long it emits, counted from its start; 0 stops it, and kEndless starts it again.
    void setDuration(float seconds);
    // Sets the duration, and has it remove itself after its last particle.
    void finishAt(float seconds);
    int getParticleCount() const;

protected:
    void onEnter() override;
    void update(float seconds) override;
    void draw(DrawList& list, const DrawState& state) override;

private:
    bool isEmitting() const;
    void emit(Ticks step);

    std::string file;
    std::shared_ptr<const ParticleDefinition> definition;  // owns the streams' layers
    std::vector<ParticleStream> streams;
    float duration = 0;
    Ticks elapsed = 0;
    std::optional<Vec2> lastOrigin;
    bool autoRemove = false;
};

}  // namespace engine

/*
 * Turns a particle definition into one stream per layer and drives the streams from the node's
 * update and draw. An update first ages the live particles, then, while emission lasts, hands all
 * streams the same time span and emitter frame. Once the duration is used up and the last particle
 * is gone, the update unschedules itself, so entering the scene or setting a duration schedules it
 * again. The streams refer to layers that the shared definition owns, so it must outlive them.
 */
#include "particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "graphics/Image.h"
#include "graphics/Texture.h"
#include "io/ParsedFiles.h"
#include "particles/ParticleStream.h"

namespace engine {
namespace {

ParticleDefinition rain() {
    return {.duration = ParticleSystem::kEndless,
            .layers = {{.colours = {{61, 155, 239}, {110, 190, 250}, {190, 230, 255}},
                        .rate = 190,
                        .life = {0.9f, 1.1f},
                        .offset = {60, 30},
                        .area = {1250, 0},
                        .angle = {260, 263},
                        .speed = {640, 860},
                        .size = {6, 11},
                        .fade = {0.9f, 0.9f, 0.9f, 0.9f, 0},
                        .align = true}}};
}

// A white drop that flies round end first, with a tail that thins and fades.
Image raindrop() {
    constexpr int kWidth = 24;
    constexpr int kHeight = 96;
    constexpr float kRadius = kWidth / 2.0f - 1;
    Image image(kWidth, kHeight);
    for (int row = 0; row < kHeight; ++row) {
        const float belowHead = static_cast<float>(row) - kRadius;
        // The body is 1 down to the head's centre and shrinks below it: row 11 gives 1, the last
        // row, 95, gives 1 - 84/85, about 0.01.
        const float body = 1 - std::max(belowHead, 0.0f) / (kHeight - kRadius);
        for (int column = 0; column < kWidth; ++column) {
            // Above the centre this is the distance to a point, which rounds the cap; below it
            // only the sideways distance counts.
            const float distance =
                std::hypot(static_cast<float>(column) - (kWidth - 1) / 2.0f, std::min(belowHead, 0.0f));
            const float cover = std::clamp(kRadius * body - distance, 0.0f, 1.0f) * std::sqrt(body);
            image.at(column, row) = {.a = static_cast<Opacity>(cover * kOpaque)};
        }
    }
    return image;
}

double toSeconds(Ticks ticks) {
    return static_cast<double>(ticks) / kTicksPerSecond;
}

}  // namespace

ParticleSystem::ParticleSystem() = default;
ParticleSystem::~ParticleSystem() = default;

ParticleSystem::ParticleSystem(const std::string& file)
    : file(file), definition(parsedFile(file, ParticleDefinition::read)), duration(definition->duration) {
    for (const ParticleLayer& layer : definition->layers) {
        std::vector<std::shared_ptr<Texture>> textures;
        for (const std::string& picture : layer.pictures) textures.push_back(Texture::load(picture));
        streams.emplace_back(layer, std::move(textures));
    }
}

ParticleSystem& ParticleSystem::makeRain() {
    auto& system = make<ParticleSystem>();
    // The definition moves into its shared pointer before the stream is made, as the stream would
    // otherwise refer to a layer of a temporary.
    system.definition = std::make_shared<const ParticleDefinition>(rain());
    system.duration = system.definition->duration;
    system.streams.emplace_back(system.definition->layers.front(), std::vector{Texture::from(raindrop())});
    return system;
}

// Elapsed time is not reset: an emitter that was spent at 2 s and is now given 5 emits for 3 s
// more.
void ParticleSystem::setDuration(float seconds) {
    duration = seconds;
    scheduleUpdate();
}

void ParticleSystem::finishAt(float seconds) {
    autoRemove = true;
    setDuration(seconds);
}

int ParticleSystem::getParticleCount() const {
    int count = 0;
    for (const ParticleStream& stream : streams) count += stream.getCount();
    return count;
}

void ParticleSystem::onEnter() {
    scheduleUpdate();
}

bool ParticleSystem::isEmitting() const {
    return duration < 0 || elapsed < toTicks(duration);
}

void ParticleSystem::update(float seconds) {
    for (ParticleStream& stream : streams) stream.age(seconds);
    if (isEmitting()) return emit(toTicks(seconds));

    // With the origin forgotten, a restart begins where the emitter then is, not where it stopped.
    lastOrigin.reset();
    if (getParticleCount() > 0) return;
    unscheduleUpdate();
    if (autoRemove) removeFromParent();
}

void ParticleSystem::emit(Ticks step) {
    // The last step is cut at the duration, so elapsed ends exactly on it and isEmitting() turns
    // false.
    const Ticks until = duration < 0 ? elapsed + step : std::min(elapsed + step, toTicks(duration));
    const Transform frame = getTransformToWindow();
    for (ParticleStream& stream : streams) {
        stream.emit({toSeconds(elapsed), toSeconds(until), lastOrigin.value_or(frame.origin), frame});
    }
    elapsed = until;
    lastOrigin = frame.origin;
}

void ParticleSystem::draw(DrawList& list, const DrawState& state) {
    if (getParticleCount() == 0) return;
    // The particles are in window points already. This maps them elsewhere only when the tree is drawn into a texture.
    const DrawState fromWindow{state.toWindow * getTransformToWindow().inverse(), state.alpha};
    for (const ParticleStream& stream : streams) stream.draw(list, fromWindow);
}

}  // namespace engine

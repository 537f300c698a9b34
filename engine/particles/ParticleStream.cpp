/*
 * Simulates and draws the particles of one layer. emit() bears those that fall due within a span
 * of time, age() makes them older and drops the dead, and draw() places each one with placement().
 * A particle keeps only what was drawn at its birth and its age; its position is worked out afresh
 * from these, so no error builds up from step to step. Newborn particles already have their age at
 * the end of the span, so age() for a step belongs before emit() for the same step, or they would
 * age twice.
 */
#include "particles/ParticleStream.h"

#include <algorithm>
#include <cmath>

#include "graphics/DrawList.h"
#include "graphics/Texture.h"

namespace engine {
namespace {

// Limits the living particles of one stream; births beyond it are dropped, not queued.
constexpr std::size_t kMostParticles = 1000;
constexpr float kFullTurn = 360;
constexpr float kSwaysPerSecond = 0.55f;
constexpr float kTwinkleDepth = 0.25f;
constexpr float kThinnestFlutter = 0.15f;

// Every stream is different, and every run is the same.
unsigned nextSeed() {
    static std::mt19937 seeds;
    return static_cast<unsigned>(seeds());
}

// 0 degrees points along x and 90 along y.
Vec2 heading(float degrees) {
    return {std::cos(toRadians(degrees)), std::sin(toRadians(degrees))};
}

// Turns the plane so that its y axis points `up`.
Transform upright(Vec2 up) {
    // The x axis is `up` turned a quarter clockwise: (0, 1) gives (1, 0), so nothing turns, and
    // (1, 0) gives (0, -1).
    return {.xAxis = {up.y, -up.x}, .yAxis = up};
}

// At 90 degrees the y axis becomes heading(0), which points right.
Transform clockwise(float degrees) {
    return upright(heading(90 - degrees));
}

// A sine from -1 to 1 that repeats `perSecond` times a second. The phase is in degrees.
float wave(float perSecond, float seconds, float phase) {
    return std::sin(toRadians(perSecond * seconds * kFullTurn + phase));
}

// The value `progress` of the way along evenly spaced ones.
float along(const std::vector<float>& values, float progress) {
    // For {1, 1, 1, 0} a progress of 0.9 gives place 2.7, which is 0.7 of the way from 1 to 0, so
    // 0.3. A single value is returned for any progress, and from 1 onwards the last value holds.
    const float place = progress * static_cast<float>(values.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    if (index + 1 >= values.size()) return values.back();
    return std::lerp(values[index], values[index + 1], place - static_cast<float>(index));
}

// Calls `happen(time)` for each of first, first + period ... that falls in the emission. A period of 0 means once.
template <class Happen>
void forEachDue(const ParticleStream::Emission& emission, double first, double period, Happen happen) {
    // The span includes its start but not its end, so spans that follow one another neither repeat
    // nor miss a birth.
    if (period == 0) {
        if (first >= emission.from && first < emission.to) happen(first, 0);
        return;
    }
    // Counts the due times that lie strictly before `time`. With first 0 and period 0.1, a span
    // from 0.25 to 0.45 gives the counts 3 and 5, so numbers 3 and 4 happen, at 0.3 and 0.4. Times
    // are computed from the count, not summed, so they do not drift.
    const auto dueBefore = [&](double time) { return std::llround(std::max(0.0, std::ceil((time - first) / period))); };
    for (auto count = dueBefore(emission.from); count < dueBefore(emission.to); ++count) {
        // The number wraps at 1000, so it fits an int however long the stream runs.
        happen(first + static_cast<double>(count) * period, static_cast<int>(count % kMostParticles));
    }
}

}  // namespace

ParticleStream::ParticleStream(const ParticleLayer& layer, std::vector<std::shared_ptr<Texture>> textures)
    : layer(layer), textures(std::move(textures)), generator(nextSeed()) {}

void ParticleStream::age(float seconds) {
    for (Particle& particle : particles) particle.age += seconds;
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

// Bursts and the steady flow share the same delay but are otherwise independent, and a layer may
// have both. Without a rate the period could not be computed, so the flow is skipped.
void ParticleStream::emit(const Emission& emission) {
    forEachDue(emission, layer.delay, layer.every, [&](double time, int) {
        for (int number = 0; number < layer.burst; ++number) bear(emission, time, number);
    });
    if (layer.rate > 0) {
        forEachDue(emission, layer.delay, 1.0 / layer.rate,
                   [&](double time, int number) { bear(emission, time, number); });
    }
}

float ParticleStream::pick(ParticleLayer::Range range) {
    return std::lerp(range.from, range.to, std::generate_canonical<float, 24>(generator));
}

// A shape comes first, then even spacing, then chance. With a burst of 4 over 0 to 360 the even
// headings are 45, 135, 225 and 315; the half step keeps the first and the last from meeting on a
// full circle. Points of a shape are not brought to length 1, so a farther point also means a
// faster particle and a larger radius.
Vec2 ParticleStream::direction(int number) {
    if (!layer.shape.empty()) return layer.shape[static_cast<std::size_t>(number) % layer.shape.size()];
    if (!layer.even || layer.burst == 0) return heading(pick(layer.angle));
    const float share = (static_cast<float>(number % layer.burst) + 0.5f) / static_cast<float>(layer.burst);
    return heading(std::lerp(layer.angle.from, layer.angle.to, share));
}

void ParticleStream::bear(const Emission& emission, double time, int number) {
    const float life = pick(layer.life);
    // placement() and draw() divide by the life, so one that is not positive bears nothing.
    if (particles.size() >= kMostParticles || life <= 0) return;

    // Births are spread along the emitter's path and over the step, so that a fast trail or a jet has no gaps.
    const auto age = static_cast<float>(std::max(0.0, emission.to - time));
    const Transform& frame = emission.toWindow;
    // A particle born halfway through the span starts halfway between the last origin and the
    // present one. The divisor is positive because a span of no length has no births.
    const Vec2 behind = (emission.lastOrigin - frame.origin) * (age / static_cast<float>(emission.to - emission.from));
    const Vec2 way = direction(number);
    const Vec2 scatter{layer.area.x * pick({-0.5f, 0.5f}), layer.area.y * pick({-0.5f, 0.5f})};
    // Size is one number, so a frame that stretches its axes unequally gives their geometric mean:
    // 4 and 1 make 2.
    const float scale = std::sqrt(frame.xAxis.length() * frame.yAxis.length());
    // The initialisers run in the order they are written, so moving one changes which random
    // number each field gets.
    particles.push_back({.origin = frame.origin + behind,
                         .start = frame.turn(layer.offset + scatter + way * pick(layer.radius)),
                         .velocity = frame.turn(way * pick(layer.speed)),
                         .scale = scale,
                         .age = age,
                         .life = life,
                         .width = pick(layer.size) * scale,
                         .rotation = pick(layer.rotation),
                         .spin = pick(layer.spin),
                         .orbit = pick(layer.orbit),
                         .phase = pick({0, kFullTurn}),
                         .colour = layer.colours[generator() % layer.colours.size()],
                         .picture = generator() % textures.size()});
}

// Maps a picture that is one unit wide, and centred on the origin, to the window.
Transform ParticleStream::placement(const Particle& particle) const {
    const float age = particle.age;
    // Under drag a unit of speed carries a particle `glide` far, and a unit of pull `fall` far.
    const bool dragged = layer.drag > 0.01f;
    // The share of its starting speed that drag has left.
    const float slowing = std::exp(-layer.drag * age);
    // With a drag of 1 at age 1, slowing is about 0.37, so glide is 0.63 and fall 0.37, against 1
    // and 0.5 without drag. Close to zero the drag is ignored, as these divisions would lose their
    // precision or divide by zero.
    const float glide = dragged ? (1 - slowing) / layer.drag : age;
    const float fall = dragged ? (age - glide) / layer.drag : age * age / 2;
    // Pull is not turned with the emitter's frame, so gravity stays along the y axis when the
    // emitter is rotated.
    const Vec2 pull{0, -layer.gravity * particle.scale};
    const Transform orbit = clockwise(particle.orbit * age);

    Transform result = clockwise(particle.rotation + particle.spin * age);
    if (layer.align) {
        const Vec2 velocity = orbit.turn(particle.velocity * slowing) + pull * glide;
        // A particle at rest has no direction to align with and keeps its own rotation. Otherwise
        // that rotation is applied first and then turned to the direction of travel.
        if (const float speed = velocity.length(); speed > 0) result = upright(velocity / speed) * result;
    }

    float width = particle.width * along(layer.grow, age / particle.life);
    // Swings the width between 0.75 and 1.25 of its value.
    if (layer.twinkle != 0) width *= 1 + kTwinkleDepth * wave(layer.twinkle, age, particle.phase);
    // Flutter squeezes the height alone, like a leaf turning over; the lower limit keeps the
    // picture from vanishing edge on.
    const float flat = layer.flutter == 0 ? 1 : std::abs(wave(layer.flutter, age, particle.phase));
    // Takes off the wave's value at birth, so that a particle starts from its own place whatever
    // its phase.
    const float sway = wave(kSwaysPerSecond, age, particle.phase) - wave(0, 0, particle.phase);
    return {result.xAxis * width, result.yAxis * width * std::max(flat, kThinnestFlutter),
            particle.origin + orbit.turn(particle.start + particle.velocity * glide) + pull * fall +
                Vec2{sway * layer.sway * particle.scale, 0}};
}

void ParticleStream::draw(DrawList& list, const DrawState& state) const {
    // Picture by picture, so that each is one batch.
    for (std::size_t picture = 0; picture < textures.size(); ++picture) {
        Texture& texture = *textures[picture];
        // A texture without a size has nothing to show and would make the next line divide by
        // zero.
        if (texture.getSize().isEmpty()) continue;
        // Scales the picture to a width of 1 and keeps its proportions: 64 by 32 becomes 1 by 0.5.
        const Size size = texture.getSize() / texture.getSize().width;
        for (const Particle& particle : particles) {
            if (particle.picture != picture) continue;
            // The fade values in a file may lie outside 0 to 1, so the result is clamped before it
            // scales the alpha.
            const float alpha = state.alpha * std::clamp(along(layer.fade, particle.age / particle.life), 0.0f, 1.0f);
            list.addQuad(texture, state.toWindow * placement(particle), {-size.centre(), size},
                         premultiply(particle.colour, alpha), kWholeTexture,
                         layer.additive ? Blend::Additive : Blend::Normal);
        }
    }
}

}  // namespace engine

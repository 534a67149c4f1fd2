/*
 * Simulates the particles of one emitter. Each step moves the living ones, removes those whose
 * life is over and then, while emitting, works out how many should have been born since the start
 * and creates the difference. Positions are relative to the emitter, and the place of birth is
 * stored with each particle for the caller to use.
 */
#include "platform/particles/swarm.h"

#include <algorithm>
#include <numbers>

#include "platform/core/random.h"

namespace mq::particles {
namespace {

constexpr float kDegree = std::numbers::pi_v<float> / 180;
/// Of one emitter, whatever its file asks for.
constexpr std::size_t kMostParticles = 2000;
constexpr float kSwayDegreesPerSecond = 230;

float drawFrom(Range range) { return std::lerp(range.low, range.high, random::particleFraction()); }

Particle spawn(const Emitter& emitter, Point place) {
    const float angle = drawFrom(emitter.angle) * kDegree;
    // Truncation picks the index: 0.5 with three colours gives 1. The `min` below keeps a product
    // that reaches the size inside the list.
    const auto color = static_cast<std::size_t>(random::particleFraction() * emitter.colors.size());
    const Point spread = emitter.spread;
    return {
        .birthplace = place,
        .position = emitter.offset + Point{drawFrom({-spread.x, spread.x}), drawFrom({-spread.y, spread.y})},
        .velocity = Point{std::cos(angle), std::sin(angle)} * drawFrom(emitter.speed),
        .life = drawFrom(emitter.life),
        .size = drawFrom(emitter.size),
        .rotation = drawFrom(emitter.rotation),
        .spin = drawFrom(emitter.spin),
        .swayPhase = drawFrom({0, 360}),
        .color = emitter.colors[std::min(color, emitter.colors.size() - 1)],
    };
}

void fly(Particle& particle, const Emitter& emitter, float seconds) {
    // Sway shifts the position but is not kept in the velocity, so drag does not damp it and
    // aligned pictures do not turn with it.
    const float sway = emitter.sway * std::sin((particle.swayPhase + particle.age * kSwayDegreesPerSecond) * kDegree);
    // The exponential makes the drag of two half steps equal that of one whole step. A negative
    // drag slows as well.
    particle.velocity = (particle.velocity + emitter.gravity * seconds) * std::exp(-std::abs(emitter.drag) * seconds);
    particle.position = particle.position + (particle.velocity + Point{sway, 0}) * seconds;
    particle.rotation += particle.spin * seconds;
    particle.age += seconds;
}

}  // namespace

void Swarm::restart() {
    particles.clear();
    emitting = true;
    // With `born` back at 0, the burst falls due again.
    clock = born = 0;
}

void Swarm::advance(float seconds, Point place) {
    for (Particle& particle : particles) fly(particle, emitter, seconds);
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (!emitting) return;

    clock += seconds;
    const float running = clock - emitter.delay;
    if (running < 0) return;
    // The total due since the start, not this step's share, so fractions carry over. A burst of 5
    // and a rate of 10 after 0.25 seconds give 7; if 5 are born, 2 follow.
    const float due = std::floor(emitter.burst + emitter.rate * std::min(running, emitter.duration));
    const float count = std::min<float>(due - born, kMostParticles - particles.size());
    for (int i = 0; i < count; ++i) {
        // Births are spread over the step, so that a fast jet is a stream and not a row of clumps.
        fly(particles.emplace_back(spawn(emitter, place)), emitter, seconds * i / count);
    }
    // Births that found no room are counted too, so they are dropped rather than made up for
    // later.
    born = due;
    emitting = running < emitter.duration;
}

}  // namespace mq::particles

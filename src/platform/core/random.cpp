/*
 * Draws come from the system until a seed is set, then from a repeatable engine. Particles have
 * their own engine in both cases.
 */
#include "platform/core/random.h"

#include <cstdlib>
#include <random>

namespace mq::random {
namespace {

std::optional<std::mt19937> seeded;
std::mt19937 particles{arc4random()};

// A float holds 24 bits; using more would round the largest draws up to 1.
float toFraction(std::uint32_t bits) { return static_cast<float>(bits >> 8) * 0x1p-24f; }

}  // namespace

void seed(std::optional<std::uint32_t> value) {
    seeded.reset();
    if (value) seeded.emplace(*value);
    // The inverted seed keeps the two streams apart: seed 1 gives the particles 4294967294.
    particles.seed(value ? ~*value : arc4random());
}

std::uint32_t next() { return seeded ? static_cast<std::uint32_t>((*seeded)()) : arc4random(); }

// `count` must be above 0, as the remainder by 0 is undefined.
int below(int count) { return static_cast<int>(next() % static_cast<std::uint32_t>(count)); }

float fraction() { return toFraction(next()); }

float between(float low, float high) { return low + (high - low) * fraction(); }

float particleFraction() { return toFraction(static_cast<std::uint32_t>(particles())); }

}  // namespace mq::random

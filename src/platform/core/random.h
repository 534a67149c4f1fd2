#pragma once

#include <cstdint>
#include <iterator>
#include <optional>

/// Random numbers: the system's, or a repeatable stream once a seed is given.
namespace mq::random {

void seed(std::optional<std::uint32_t> value);

std::uint32_t next();
/// `next() % count`.
int below(int count);
/// In [0, 1).
float fraction();
float between(float low, float high);

const auto& pick(const auto& choices) { return choices[below(static_cast<int>(std::size(choices)))]; }

/// In [0, 1), from a stream of its own, so that particles never disturb the game's draws.
float particleFraction();

}  // namespace mq::random

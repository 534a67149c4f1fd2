#pragma once

#include <array>

#include "platform/skeleton/skeleton.h"

namespace mq::spa {

enum class Exercise { Cycling, Rowing, Band };

/// One turn on the bike, with open eyes or with a blink.
inline constexpr std::array kCycles{"Cycle", "Cycle_EB"};

/// Adds the chosen girl with her apparatus at z-order 1, exercising for ever. Rowing and at the band, she also blinks.
Skeleton* addExercisingGirl(Node* parent, Exercise exercise, Point position, float scale);

}  // namespace mq::spa

/*
 * Turns the one-based choice into a table index, clamped first: 0 gives 0 and 9 gives 4.
 */
#include "shell/toolkit/girls.h"

#include <algorithm>

#include "shell/app/game_state.h"

namespace mq {

int chosenGirlIndex() { return std::clamp(state.WhichCharacter, 1, kGirlCount) - 1; }

}  // namespace mq

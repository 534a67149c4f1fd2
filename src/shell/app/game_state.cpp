/*
 * Defines the state that the scenes share, its start values for the look, and the naming of level
 * keys, which count from 0.
 */
#include "shell/app/game_state.h"

#include <algorithm>

namespace mq {

GameState state;

void GameState::resetLook() {
    using namespace Look;
    for (const Slot slot : {Makeup6, Hand, Dress, Ear, Makeup5, HeadTop, Neck, Makeup10})
        MaintainDressupMakeup[slot] = -1;
    for (const Slot slot : {EyeColour, Makeup2, Makeup3, Makeup4, Hair, Makeup9, Footwear})
        MaintainDressupMakeup[slot] = 1;
    forgetRampDresses();
}

void GameState::forgetRampDresses() {
    constexpr int kRampDresses = 11;
    // Only the first 11 of the 20 entries are reset; the rest keep their values.
    std::fill_n(Seleclt_Dress.begin(), kRampDresses, -1);
}

std::string levelKey(int level) { return "Level_Enable" + std::to_string(level); }

}  // namespace mq

#pragma once

#include <optional>
#include <string>
#include <variant>

#include "game/game.h"

namespace mq::desktop {

inline constexpr int kExitFailure = 1;
inline constexpr int kExitBadOption = 2;

struct Options {
    game::Options game;  ///< A folder that is left empty is the default one.
    bool headless = false;
    std::optional<double> seconds;  ///< Of game time; without it the game runs until it is closed.
    std::string screenshot;
};

/// The options, or an exit code if the command line has been answered (help, the list of scenes) or refused.
std::variant<Options, int> parseOptions(int argc, const char* const* argv);

}  // namespace mq::desktop

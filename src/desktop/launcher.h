#pragma once

#include "desktop/options.h"

namespace mq::desktop {

/// Plays the game to its end and gives the exit code. A failure is told in one line.
int launch(Options options);

}  // namespace mq::desktop

#pragma once

namespace mq::desktop {

/// Opens the sound card for the game. Without one, the game runs silent and says so in one line.
void openSoundCard();

}  // namespace mq::desktop

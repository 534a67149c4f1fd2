#pragma once

#include "support/player.h"

// The stretches of the party, for tests that stop on the way.
namespace mq::test {

/// Presses Next as each line ends, until the picture is in sight.
void talkUntil(Player& player, const Picture& picture);

/// Taps something in the drink game, and waits until the game takes touches again.
void tapAndWait(Player& player, const Picture& picture);
/// Pages down to an item of the drink game's right-hand panel, and chooses it.
void chooseFromPanel(Player& player, const Picture& item);
bool doneIsLit(const Player& player);
/// Presses Done, and waits until the next phase's items have arrived.
void pressDone(Player& player);
/// Leaves the finger down.
void pullSwitch(Player& player);
void fillGlass(Player& player);
/// From the opening of the drink game to its closing. `variety` picks the glass, the fruit and the decorations.
void playDrink(Player& player, int variety);

/// Waits until the girl has appeared and dances.
void waitForDance(Player& player);
/// Picks the second and the first thumbnail in turn.
void pickMoves(Player& player, int picks);
void playDance(Player& player);

}  // namespace mq::test

#pragma once

#include "platform/scene/node.h"

// Endless blinks, run by the picture of the closed eyes. Each draws its waits once and so keeps its rhythm.
namespace mq::spa {

/// The eyes stay closed and open only for a peep.
void EyeBlink(Node* closed);
/// The eyes stay open and close for a moment.
void EyeBlink1(Node* closed);
/// The same, with the lashes of the open eyes gone meanwhile.
void EyeBlink2(Node* closed, Node* open);

/// Shows the node that runs it, in place of `open`, for `seconds` after each `pause`.
Action swapBlink(Node* open, float pause, float seconds);

}  // namespace mq::spa

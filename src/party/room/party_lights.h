#pragma once

#include "platform/scene/node.h"

namespace mq::party {

/// The lamps, beams and sparkles of the party room. They run by themselves.
void addPartyLights(Node* layer);

}  // namespace mq::party

#pragma once

#include "platform/scene/node.h"

namespace mq {

/// The lamps, stars, rays and door glitter of the title screen's stage.
void addTitleLights(Node* scene);

}  // namespace mq

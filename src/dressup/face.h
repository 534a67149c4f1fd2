#pragma once

#include "dressup/girl_table.h"
#include "platform/scene/node.h"

namespace mq::dressup {

/// Gives the girl in this layer the makeup that the look array holds, and eyelids that blink.
void addFace(Node& layer, const GirlTable& girl);

}  // namespace mq::dressup

#pragma once

#include "spa/tools/field.h"

namespace mq::spa {

/// Foam over the chosen girl's hair.
Field CreateSoapBubble(Node& scene);
/// Water on her hair and face.
Field CreateShowerDrops(Node& scene);

}  // namespace mq::spa

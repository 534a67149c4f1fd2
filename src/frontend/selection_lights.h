#pragma once

#include "platform/scene/node.h"

// The decoration of the girl selection's stage.
namespace mq {

/// The dots of light stay below this height.
inline constexpr float kFloorHeight = 260;

void addFloorDots(Node* scene);
void addSelectionLights(Node* scene);

}  // namespace mq

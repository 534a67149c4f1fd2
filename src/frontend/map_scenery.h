#pragma once

#include "platform/scene/node.h"

// The parts of the level map that only move: water, boats, lights and fountains.
namespace mq {

void addMapWater(Node* map);
/// `margin` is how far the screen reaches past the canvas at each side.
void addMapBoats(Node* map, float margin);
void addMapDecorations(Node* map);

}  // namespace mq

#pragma once

#include <span>

#include "platform/scene/node.h"

namespace mq::party {

/// A stretch of floor and the spots of light that wander over it.
struct FloorZone {
    struct Span {
        float left;
        float right;
    };

    int lights;
    Span start;
    float depth;  ///< They start between the bottom of the screen and this height.
    Span roam;
};

void addFloorLights(Node* parent, std::span<const FloorZone> zones, int zOrder);

}  // namespace mq::party

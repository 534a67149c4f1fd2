#pragma once

#include "platform/scene/node.h"

namespace mq {

/// The finger, in world coordinates (the canvas).
struct Touch {
    Point world;
    Point previousWorld;  ///< Where the event before this one found it.
    /// Let go by an interruption rather than lifted, as a phone cancels a touch when something else takes the screen.
    /// A cancelled touch hits nothing, so its end puts down what is held and taps nothing.
    bool cancelled = false;

    Point in(const Node& space) const { return space.toLocal(world); }
    Point previousIn(const Node& space) const { return space.toLocal(previousWorld); }
    /// Whether the node's bounding box holds the touch, taken into the space of the node's parent.
    bool hits(const Node* node) const {
        return !cancelled && node && node->parent() && node->boundingBox().contains(in(*node->parent()));
    }
};

enum class Key { Back, Other };

}  // namespace mq

#pragma once

#include <string>

#include "shell/toolkit/nodes.h"

namespace mq::party {

/// A skeleton from `name`.json and `name`.atlas that plays its first animation once.
inline Skeleton* addFigure(Node* parent, const std::string& name, Point position, float scale, int zOrder,
                           const char* animation = "Idle") {
    Skeleton* figure = createSkeletonAnimation(parent, name + ".json", name + ".atlas", scale, position, zOrder);
    figure->addAnimation(0, animation, false);
    return figure;
}

}  // namespace mq::party

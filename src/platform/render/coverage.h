#pragma once

#include <vector>

#include "platform/render/texture.h"

namespace mq {

/// Where a picture shows, in pixels from its top-left corner. A software renderer pays as much for a transparent pixel
/// as for any other, so those are best not drawn.
struct Coverage {
    /// Around all that shows, with the transparent pixel into which the edges blur.
    Rect box;
    /// The same in smaller boxes that do not overlap; none, unless they save much.
    std::vector<Rect> pieces;
    bool opaque = false;
};

Coverage coverageOf(const Pixels& pixels);

/// The common part of two boxes, which may be empty.
Rect overlap(const Rect& a, const Rect& b);
/// The box around two boxes; an empty one does not count.
Rect span(const Rect& a, const Rect& b);

}  // namespace mq

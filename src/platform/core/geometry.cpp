/*
 * Carries boxes and points through a `Transform`, with a fixed far point as the answer where the
 * axes cannot be inverted.
 */
#include "platform/core/geometry.h"

#include <algorithm>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace mq {

Rect Transform::hull(const Rect& box) const {
    // After a turn any corner may be the outermost. A quarter turn to the left takes a 2 by 1 box
    // at 0,0 to a 1 by 2 box at -1,0.
    const std::array corners{apply(box.origin), apply({box.right(), box.bottom()}), apply({box.left(), box.top()}),
                             apply({box.right(), box.top()})};
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [bottom, top] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    return {{left, bottom}, {right - left, top - bottom}};
}

Point Transform::undo(Point p) const {
    constexpr Point kNowhere{-1e9f, -1e9f};
    const glm::dmat3 axes{xAxis.x, xAxis.y, xAxis.z, yAxis.x, yAxis.y, yAxis.z, zAxis.x, zAxis.y, zAxis.z};
    // Written as a negation so that a NaN determinant is caught as well.
    if (!(std::abs(glm::determinant(axes)) > 1e-12)) return kNowhere;
    const glm::dvec3 local = glm::inverse(axes) * glm::dvec3{p.x - origin.x, p.y - origin.y, -origin.z};
    return {local.x, local.y};
}

}  // namespace mq

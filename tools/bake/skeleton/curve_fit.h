#pragma once

#include <span>

#include "core/row.h"

namespace bake {

// Short to write, and exact enough for any picture.
double rounded(double value, double unit = 0.001);

// Few keys, in the form of docs/skeletons.md, whose curve passes within `tolerance` of samples that lie `step` apart.
Value fitCurve(std::span<const double> samples, double step, double tolerance);

}  // namespace bake

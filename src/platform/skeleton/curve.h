#pragma once

#include <algorithm>
#include <span>

namespace mq {

/// Slopes are in units per second: `slopeIn` as the curve arrives at the key, `slopeOut` as it leaves.
struct CurveKey {
    float time = 0;
    float value = 0;
    float slopeIn = 0;
    float slopeOut = 0;
};

/// The value of the cubic curve through `keys`, which are in order of time and not empty. The curve is level before the
/// first key and after the last.
inline float curveValue(std::span<const CurveKey> keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &CurveKey::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const CurveKey& from = *(next - 1);
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    return from.value + (next->value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.slopeOut * rest - next->slopeIn * t);
}

}  // namespace mq

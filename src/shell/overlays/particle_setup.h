#pragma once

#include "platform/scene/layer.h"

namespace mq {

/// Fires a celebration a little later: the star shower of a finished scene, or a burst at a point.
class ParticleSetup : public Layer {
public:
    /// While a burst is pending, its time stands and only its kind and place change.
    void ResetParticle(bool final, Point position, float delay);
    void ResetTimer();

private:
    bool final_ = false;
    Point burstPosition_;
};

}  // namespace mq

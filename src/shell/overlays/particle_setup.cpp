/*
 * Keeps the burst's kind and place in fields and reads them only when the timer fires, then plays
 * a sound and adds the particles to this layer.
 */
#include "shell/overlays/particle_setup.h"

#include "platform/particles/particles.h"
#include "shell/toolkit/sounds.h"

namespace mq {

void ParticleSetup::ResetParticle(bool final, Point position, float delay) {
    final_ = final;
    burstPosition_ = position;
    scheduleOnce(&ParticleSetup::ResetTimer, delay);
}

void ParticleSetup::ResetTimer() {
    if (final_) {
        audio::playEffect("ENDING PARTICLE.mp3");
        // The star shower has a fixed place; the position given to ResetParticle counts only for
        // the other kind.
        addAt<Particles>(9990, "ViewCmplt_StarParticle.plist", Point{530, 100});
    } else {
        playSparkleSound();
        addAt<Particles>(10000, "ToolApplyParticle.plist", burstPosition_);
    }
}

}  // namespace mq

#pragma once

#include <vector>

#include "platform/particles/description.h"

namespace mq::particles {

struct Particle {
    /// Where the node was on the canvas when the particle was born.
    Point birthplace;
    /// From there, along the node's axes.
    Point position;
    Point velocity;
    float age = 0;
    float life = 0;
    float size = 0;
    float rotation = 0;
    float spin = 0;
    float swayPhase = 0;
    Color color;
};

/// The particles of one emitter, and its clock.
struct Swarm {
    void restart();
    /// `place` is where the node is on the canvas.
    void advance(float seconds, Point place);

    Emitter emitter;
    std::vector<Particle> particles;
    bool emitting = true;
    float clock = 0;
    float born = 0;
};

}  // namespace mq::particles

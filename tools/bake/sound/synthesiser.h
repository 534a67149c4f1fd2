#pragma once

#include <random>
#include <vector>

#include "sound/clip.h"

namespace bake::sound {

enum class Shape {
    Pluck,   // starts at once and dies away
    Swell,   // rises and falls
    Steady,  // its end overhangs by as much as its start fades in, so it can fill a loop
};

/// A gliding tone or a moving band of noise.
struct Stroke {
    bool noise = false;
    std::vector<float> path;       // Hz, passed through at even times
    std::vector<float> overtones;  // of a tone: the strengths of its second, third... harmonic
    float width = 1;               // of noise: the band's width over its centre frequency
    Shape shape = Shape::Pluck;
    float seconds = 0;
};

/// The stroke as a mono clip with a peak of 1, all its frequencies multiplied by `pitch`.
Clip synthesise(const Stroke& stroke, float pitch, std::minstd_rand& random);

}  // namespace bake::sound

/*
 * Synthesises one stroke sample by sample. The path gives the frequency at each moment, which
 * drives either a sum of sines or two band-pass filters over white noise, and the envelope shapes
 * the result. A final pass scales the peak to 1, so the caller's gains mean the same for every
 * stroke.
 */
#include "sound/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake::sound {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kAttack = 0.002;   // seconds
constexpr double kOverhang = 0.04;  // seconds

double frequencyAt(const std::vector<float>& path, double progress) {
    // A steady stroke runs on past its seconds, so progress is held at 1 there.
    const double position = std::min(progress, 1.0) * (path.size() - 1);
    const std::size_t from = position;
    const std::size_t to = std::min(from + 1, path.size() - 1);
    // Glides evenly in pitch, not in hertz: halfway from 200 to 800 Hz is 400.
    return path[from] * std::pow(path[to] / path[from], position - from);
}

double envelopeAt(const Stroke& stroke, double time) {
    const double progress = time / stroke.seconds;
    switch (stroke.shape) {
        // The exponential alone would stop at about 0.02, with a click; the last factor brings it
        // to 0.
        case Shape::Pluck: return std::min(time / kAttack, 1.0) * std::exp(-4 * progress) * (1 - progress);
        case Shape::Swell: return std::pow(std::sin(kPi * progress), 2);
        case Shape::Steady: break;
    }
    // Where two ends overlap, tones add by amplitude and noises by power.
    const double fade = std::clamp(std::min(time, stroke.seconds + kOverhang - time) / kOverhang, 0.0, 1.0);
    return stroke.noise ? std::sqrt(fade) : fade;
}

/// A state-variable band-pass filter, which stays stable while its centre moves.
class BandPass {
public:
    double operator()(double input, double hertz, double width) {
        // The tangent grows without bound towards half the sample rate, so the centre stops at
        // 0.45 of it, 19845 Hz.
        const double g = std::tan(kPi * std::min(hertz / kRate, 0.45));
        const double band = (first_ + g * (input - second_)) / (1 + g * (g + width));
        first_ = 2 * band - first_;
        second_ += 2 * g * band;
        return band;
    }

private:
    double first_ = 0;
    double second_ = 0;
};

double toneAt(double phase, const std::vector<float>& overtones) {
    double value = std::sin(phase);
    for (std::size_t i = 0; i < overtones.size(); ++i) value += overtones[i] * std::sin((i + 2) * phase);
    return value;
}

}  // namespace

Clip synthesise(const Stroke& stroke, float pitch, std::minstd_rand& random) {
    Clip clip;
    clip.samples.resize(clip.indexAt(stroke.seconds + (stroke.shape == Shape::Steady ? kOverhang : 0)));

    std::uniform_real_distribution<double> white(-1, 1);
    BandPass firstFilter;
    BandPass secondFilter;  // one alone lets too much hiss through
    double phase = 0;
    for (std::size_t i = 0; i < clip.samples.size(); ++i) {
        const double time = static_cast<double>(i) / kRate;
        const double hertz = pitch * frequencyAt(stroke.path, time / stroke.seconds);
        const double value = stroke.noise
                                 ? secondFilter(firstFilter(white(random), hertz, stroke.width), hertz, stroke.width)
                                 : toneAt(phase, stroke.overtones);
        // Adding up the phase keeps the wave unbroken while the frequency moves.
        phase += 2 * kPi * hertz / kRate;
        clip.samples[i] = value * envelopeAt(stroke, time);
    }

    if (const float highest = peak(clip); highest > 0) {
        for (float& sample : clip.samples) sample /= highest;
    }
    return clip;
}

}  // namespace bake::sound

/*
 * Measures, levels, cuts and combines clips in memory. Times become positions through
 * Clip::indexAt, which counts single samples rather than frames. Cutting and looping change how
 * loud a clip measures, so the renderers call setLoudness after them.
 */
#include "sound/clip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake::sound {
namespace {

constexpr float kHighestPeak = 0.8f;  // the encoder overshoots, and the game adds clips together
constexpr float kSilence = 0.015f;    // of the clip's peak
constexpr double kBreath = 0.06;      // seconds

// Keeps a running sum of squares: each sample comes in as the one a window earlier goes out. A
// clip under a quarter second is still divided by the whole window, so it measures quieter.
float loudestQuarterSecond(const Clip& clip) {
    const std::size_t window = clip.indexAt(0.25);
    double energy = 0;
    double highest = 0;
    for (std::size_t i = 0; i < clip.samples.size(); ++i) {
        energy += clip.samples[i] * clip.samples[i];
        if (i >= window) energy -= clip.samples[i - window] * clip.samples[i - window];
        highest = std::max(highest, energy);
    }
    return std::sqrt(highest / window);
}

double sinc(double x) { return x == 0 ? 1 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x); }

}  // namespace

float Clip::seconds() const { return static_cast<float>(samples.size()) / channels / rate; }

// Rounds to a frame before multiplying, so the index falls on the first channel: 0.25 s of stereo
// at 44100 Hz gives 11025 * 2 = 22050.
std::size_t Clip::indexAt(double seconds) const { return std::lround(seconds * rate) * channels; }

float decibelsToGain(float decibels) { return std::pow(10.f, decibels / 20); }

float peak(const Clip& clip) {
    float highest = 0;
    for (const float sample : clip.samples) highest = std::max(highest, std::abs(sample));
    return highest;
}

void mix(Clip& into, const Clip& clip, double at, float gain) {
    const std::size_t start = into.indexAt(at);
    // Mono into stereo gives 2, so i / spread reads 0, 0, 1, 1 and feeds both channels.
    const std::size_t spread = into.channels / clip.channels;
    const std::size_t count = clip.samples.size() * spread;
    into.samples.resize(std::max(into.samples.size(), start + count));
    for (std::size_t i = 0; i < count; ++i) into.samples[start + i] += clip.samples[i / spread] * gain;
}

Clip resampled(const Clip& clip, int rate) {
    constexpr long kReach = 6;
    const long last = std::ssize(clip.samples) - 1;
    Clip result{.rate = rate};
    result.samples.resize(result.indexAt(clip.seconds()));
    for (std::size_t i = 0; i < result.samples.size(); ++i) {
        const double at = static_cast<double>(i) * clip.rate / rate;
        const long centre = static_cast<long>(at);
        // Up to twelve old samples around the new one count, weighted by a sinc that a wider sinc
        // fades out.
        for (long k = std::max(0L, centre - kReach + 1); k <= std::min(last, centre + kReach); ++k) {
            result.samples[i] += clip.samples[k] * sinc(at - k) * sinc((at - k) / kReach);
        }
    }
    return result;
}

void setLoudness(Clip& clip, float decibels) {
    const float highest = peak(clip);
    if (highest == 0) return;
    // The loudest quarter second never exceeds the peak, so at 0 dB the second bound wins and the
    // peak lands on 0.8.
    const float gain = std::min(decibelsToGain(decibels) / loudestQuarterSecond(clip), kHighestPeak / highest);
    for (float& sample : clip.samples) sample *= gain;
}

void trimSilence(Clip& clip) {
    auto& samples = clip.samples;
    const auto sounds = [floor = peak(clip) * kSilence](float sample) { return std::abs(sample) > floor; };
    const long breath = clip.indexAt(kBreath);
    const long leading = std::find_if(samples.begin(), samples.end(), sounds) - samples.begin();
    samples.erase(samples.begin(), samples.begin() + std::max(0L, leading - breath));
    const long trailing = std::find_if(samples.rbegin(), samples.rend(), sounds) - samples.rbegin();
    // Leaves two breaths after the last sound. From 0.6 s on, endAt's fade is just as long, so it
    // spares the sound itself.
    endAt(clip, static_cast<double>(std::ssize(samples) - trailing + 2 * breath) / clip.rate);
}

void endAt(Clip& clip, double seconds) {
    clip.samples.resize(clip.indexAt(seconds));
    const std::size_t fade = clip.indexAt(std::min(seconds / 5, 2 * kBreath));
    for (std::size_t i = 0; i < fade; ++i) clip.samples[clip.samples.size() - 1 - i] *= static_cast<float>(i) / fade;
}

void loopAt(Clip& clip, double seconds) {
    const std::size_t length = clip.indexAt(seconds);
    // The modulo wraps a tail longer than the loop round repeatedly, so `length` must be above 0.
    for (std::size_t i = length; i < clip.samples.size(); ++i) clip.samples[i % length] += clip.samples[i];
    clip.samples.resize(length);
}

}  // namespace bake::sound

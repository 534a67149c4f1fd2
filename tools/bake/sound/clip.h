#pragma once

#include <cstddef>
#include <vector>

namespace bake::sound {

/// The rate of effects and music. It is the game's mixing rate, so no resampler touches the seam of a loop.
constexpr int kRate = 44100;

/// Sound in memory. Full scale is -1 to 1.
struct Clip {
    int rate = kRate;
    int channels = 1;
    std::vector<float> samples;  // interleaved

    float seconds() const;
    /// Where the frame at that time starts in `samples`.
    std::size_t indexAt(double seconds) const;
};

float decibelsToGain(float decibels);
float peak(const Clip& clip);

/// Adds a mono clip, or one with as many channels, lengthening `into` as needed. The rates must agree.
void mix(Clip& into, const Clip& clip, double at, float gain);

/// A mono clip at another rate.
Clip resampled(const Clip& clip, int rate);

/// Sets the loudness of the loudest quarter second, in decibels below full scale, as far as the peaks leave room.
void setLoudness(Clip& clip, float decibels);

/// Cuts the silence off both ends of a mono clip, down to a short breath.
void trimSilence(Clip& clip);

/// Makes the clip exactly that long, fading out whatever still sounds at the end.
void endAt(Clip& clip, double seconds);

/// Makes the clip exactly that long by laying whatever rings on over its start, so that it loops without a seam.
void loopAt(Clip& clip, double seconds);

}  // namespace bake::sound

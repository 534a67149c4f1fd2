#pragma once

#include <string>
#include <vector>

#include "sound/clip.h"
#include "sound/notation.h"

namespace bake::sound {

/// What one instrument plays.
struct Track {
    std::string instrument;
    std::vector<Note> notes;
    float gain = 0;  // decibels; at 0 all instruments are about equally loud
    float pan = 0;   // -1 is left, 1 is right
};

/// Plays the tracks with the sound font's instruments. The clip runs on until the last notes have died away.
Clip perform(const std::vector<Track>& tracks, double secondsPerBar, int channels);

}  // namespace bake::sound

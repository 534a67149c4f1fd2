#pragma once

#include <string_view>
#include <vector>

// The text notation of tunes; docs/assets.md describes it. All times are in bars.
namespace bake::sound {

struct Chord {
    double start = 0;
    int root = 0;            // semitones above C
    std::vector<int> tones;  // semitones above the root
};

struct Harmony {
    int bars = 0;
    std::vector<Chord> chords;
};

struct Note {
    double start = 0;
    double length = 0;
    int key = 0;  // MIDI
    bool soft = false;
};

/// Reads "C | Am | F G7". Throws for what is not a chord.
Harmony readHarmony(std::string_view text);

/// Reads "c5 - e5 . | 1 3 5 8", repeated to the harmony's end; chord tones lie around the C of `octave`.
/// Throws for what is not a note, and for a part that does not go into the harmony a whole number of times.
std::vector<Note> readNotes(std::string_view text, const Harmony& harmony, int octave);

}  // namespace bake::sound

/*
 * Turns the text of chords and parts into timed MIDI keys. Both texts are split into bars and each
 * bar into equal steps, however many it has. readHarmony comes first, because readNotes looks up
 * the chord sounding at each step and repeats the part until the harmony ends. The words are
 * views, so the text must outlive them.
 */
#include "sound/notation.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace bake::sound {
namespace {

using Words = std::vector<std::string_view>;

// Each kind needs at least three tones, because keysOf reads the second and third unchecked. A
// fourth is what the degree "7" plays.
const std::map<std::string_view, std::vector<int>> kChordKinds{
    {"", {0, 4, 7}},      {"m", {0, 3, 7}},        {"sus", {0, 5, 7}},    {"dim", {0, 3, 6}},
    {"7", {0, 4, 7, 10}}, {"maj7", {0, 4, 7, 11}}, {"m7", {0, 3, 7, 10}}, {"6", {0, 4, 7, 9}},
};

const std::map<std::string_view, int> kDrums{
    {"kick", 36}, {"rim", 37},  {"snare", 38}, {"clap", 39},  {"hat", 42},    {"open", 46},  {"crash", 49},
    {"ride", 51}, {"tamb", 54}, {"conga", 63}, {"tumba", 64}, {"shaker", 70}, {"block", 76}, {"triangle", 81},
};

Words split(std::string_view text, std::string_view separators) {
    Words words;
    for (auto start = text.find_first_not_of(separators); start != text.npos;) {
        const auto end = text.find_first_of(separators, start);
        words.push_back(text.substr(start, end - start));
        // After the last word `end` is npos, and searching from there gives npos again, which ends
        // the loop.
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

std::vector<Words> splitBars(std::string_view text) {
    std::vector<Words> bars;
    for (const auto bar : split(text, "|\n")) {
        // Empty bars vanish, so a closing "|" or a line break after one adds no bar. Silence has
        // to be written as ".".
        if (Words steps = split(bar, " "); !steps.empty()) bars.push_back(std::move(steps));
    }
    if (bars.empty()) throw std::runtime_error("a part or a list of chords is empty");
    return bars;
}

/// Takes a letter and its sharp or flat off the word, and gives their semitones above C.
std::optional<int> takePitch(std::string_view& word) {
    // The place in the string is the number of semitones: c is 0, e 4, f 5, b 11. The word must
    // not be empty. "Bb" gives 11 - 1 = 10.
    const auto letter = std::string_view("c d ef g a b").find(std::tolower(word.front()));
    if (letter == word.npos) return {};
    word.remove_prefix(1);
    const int accidental = word.starts_with('#') - word.starts_with('b');
    if (accidental != 0) word.remove_prefix(1);
    return static_cast<int>(letter) + accidental;
}

int keyOfC(int octave) { return 12 * (octave + 1); }

std::vector<int> keysOf(std::string_view word, const Chord& chord, int octave) {
    // A drum name stands for one fixed key, whatever the chord and octave.
    if (const auto drum = kDrums.find(word); drum != kDrums.end()) return {drum->second};

    const auto& tones = chord.tones;
    if (word == "x") {
        // Every chord is folded into the same octave, so the voices move by small steps.
        std::vector<int> keys;
        // The keys run from the G below the octave's C to the F sharp above it. In octave 4, C
        // gives 60, 64, 55 and F gives 65, 57, 60.
        for (const int tone : tones) keys.push_back(keyOfC(octave) - 5 + (chord.root + tone + 5) % 12);
        return keys;
    }

    // Without a fourth tone, "7" falls back to the octave.
    const std::map<std::string_view, int> degrees{
        {"1", 0},  {"3", tones[1]},       {"5", tones[2]},       {"7", tones.size() > 3 ? tones[3] : 12},
        {"8", 12}, {"10", 12 + tones[1]}, {"12", 12 + tones[2]},
    };
    if (const auto degree = degrees.find(word); degree != degrees.end()) {
        // Puts the root between the F below the octave's C and the E above it. In octave 4, G has
        // its root at 55, so "5" gives 62.
        return {keyOfC(octave) - 7 + (chord.root + 7) % 12 + degree->second};
    }

    std::string_view rest = word;
    const auto pitch = takePitch(rest);
    if (!pitch || rest.size() != 1 || !std::isdigit(rest.front())) {
        throw std::runtime_error("unknown note \"" + std::string(word) + '"');
    }
    // A written note carries its own octave and ignores the part's: "c#5" is 72 + 1 = 73.
    return {keyOfC(rest.front() - '0') + *pitch};
}

const Chord& chordAt(const Harmony& harmony, double time) {
    // Takes the last chord that has started. The small allowance catches a step whose start rounds
    // to just below the chord's. There is always one to take, since readHarmony puts its first
    // chord at 0.
    return *std::prev(std::ranges::upper_bound(harmony.chords, time + 1e-6, {}, &Chord::start));
}

}  // namespace

Harmony readHarmony(std::string_view text) {
    Harmony harmony;
    for (const Words& bar : splitBars(text)) {
        for (std::size_t step = 0; step < bar.size(); ++step) {
            std::string_view rest = bar[step];
            const auto root = takePitch(rest);
            const auto kind = kChordKinds.find(rest);
            if (!root || kind == kChordKinds.end()) {
                throw std::runtime_error("unknown chord \"" + std::string(bar[step]) + '"');
            }
            // The chords share the bar evenly: "F G7" as the third bar starts them at 2 and 2.5.
            harmony.chords.push_back({harmony.bars + static_cast<double>(step) / bar.size(), *root, kind->second});
        }
        ++harmony.bars;
    }
    return harmony;
}

std::vector<Note> readNotes(std::string_view text, const Harmony& harmony, int octave) {
    const auto bars = splitBars(text);
    if (harmony.bars % bars.size() != 0) {
        throw std::runtime_error("a part of " + std::to_string(bars.size()) + " bars does not fit a tune of " +
                                 std::to_string(harmony.bars));
    }

    std::vector<Note> notes;
    std::size_t firstSounding = 0;
    for (int bar = 0; bar < harmony.bars; ++bar) {
        const Words& steps = bars[bar % bars.size()];
        const double length = 1.0 / steps.size();
        for (std::size_t step = 0; step < steps.size(); ++step) {
            if (steps[step] == "-") {
                // Lengthens every note of the last step, even across a bar line. In "c5 - e5 ." c5
                // lasts 0.5 and e5 0.25.
                for (std::size_t i = firstSounding; i < notes.size(); ++i) notes[i].length += length;
                continue;
            }
            // Moving this before the test for a rest makes a "-" after "." hold nothing.
            firstSounding = notes.size();
            if (steps[step] == ".") continue;

            const double start = bar + step * length;
            const bool soft = steps[step].ends_with('?');
            // Splitting at "?" also strips the soft mark, which applies to all notes of the step.
            for (const auto word : split(steps[step], "+?")) {
                for (const int key : keysOf(word, chordAt(harmony, start), octave)) {
                    notes.push_back({start, length, key, soft});
                }
            }
        }
    }
    return notes;
}

}  // namespace bake::sound

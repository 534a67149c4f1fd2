/*
 * Renders a tune in stereo: the chords give the harmony, each part is read against it into a
 * track, and the band plays all tracks together. The number of bars in the harmony sets the
 * length, whether the tune loops or ends.
 */
#include "sound/band.h"
#include "sound/rows.h"
#include "sound/sound.h"
#include "sound/speech.h"

namespace bake {
namespace {

using namespace sound;

constexpr float kLoudness = -24;  // well under the voices
constexpr int kBeatsPerBar = 4;
constexpr double kLastRing = 1.2;  // seconds after the last bar of a tune that does not loop

Track readTrack(const Row& part, const Harmony& harmony) {
    part.allowOnly({"play", "notes", "octave", "gain", "pan"});
    return {
        .instrument = part.text("play"),
        .notes = readNotes(part.text("notes"), harmony, part.integer("octave", 4)),
        .gain = static_cast<float>(part.number("gain", 0)),
        .pan = static_cast<float>(part.number("pan", 0)),
    };
}

Clip renderMusic(const Row& row) {
    row.allowOnly({"name", "tempo", "beats", "chords", "parts", "loop", "gain", "say", "say_in_bar"});
    const Harmony harmony = readHarmony(row.text("chords"));
    // Four beats at a tempo of 120 make 4 * 60 / 120 = 2 seconds.
    const double secondsPerBar = positive(row, "beats", kBeatsPerBar) * 60 / positive(row, "tempo");

    std::vector<Track> tracks;
    for (const Row& part : row.rows("parts")) tracks.push_back(readTrack(part, harmony));
    Clip clip = perform(tracks, secondsPerBar, 2);

    if (row.flag("loop", true)) {
        loopAt(clip, harmony.bars * secondsPerBar);
    } else {
        endAt(clip, harmony.bars * secondsPerBar + kLastRing);
    }
    setLoudness(clip, kLoudness + row.number("gain", 0));

    // Speech comes after the levelling, so it keeps its own loudness and does not push the music
    // down. It is not wrapped either: a line that runs past the end lengthens the clip.
    if (row.has("say")) {
        const double bar = row.number("say_in_bar", 1);
        if (bar < 1) row.fail("bars count from 1");
        mix(clip, resampled(speak({.text = row.text("say")}), kRate), (bar - 1) * secondsPerBar, 1);
    }
    return clip;
}

}  // namespace

Kind musicKind() { return soundKind("music", renderMusic); }

}  // namespace bake

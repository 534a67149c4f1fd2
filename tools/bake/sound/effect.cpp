/*
 * Renders an effect by laying its layers over each other in one mono clip. A layer is either notes
 * played by an instrument or a series of synthesised strokes, and its gain sets it against the
 * other layers. The sum is then looped or cut to length, and levelled last, so overlaps count
 * towards the loudness.
 */
#include <algorithm>
#include <cmath>

#include "sound/band.h"
#include "sound/rows.h"
#include "sound/sound.h"
#include "sound/synthesiser.h"

namespace bake {
namespace {

using namespace sound;

constexpr float kLoudness = -23;

std::vector<float> floats(const Row& row, std::string_view key) {
    const auto numbers = row.numbers(key);
    return {numbers.begin(), numbers.end()};
}

Shape readShape(const Row& layer) {
    const std::string shape = layer.text("shape", "pluck");
    if (shape == "pluck") return Shape::Pluck;
    if (shape == "swell") return Shape::Swell;
    if (shape == "steady") return Shape::Steady;
    layer.fail("unknown shape \"" + shape + '"');
}

Stroke readStroke(const Row& layer, double effectSeconds) {
    layer.allowOnly(
        {"tone", "overtones", "noise", "width", "shape", "seconds", "at", "gain", "times", "every", "within", "vary"});
    const bool noise = layer.has("noise");
    const auto path = floats(layer, noise ? "noise" : "tone");
    // The synthesiser glides by ratios between the path's frequencies, so it needs at least one
    // and none at 0.
    if (path.empty() || std::ranges::min(path) <= 0) layer.fail("a layer needs play, or tone or noise above 0 Hz");
    return {
        .noise = noise,
        .path = path,
        .overtones = floats(layer, "overtones"),
        .width = static_cast<float>(positive(layer, "width", 1)),
        .shape = readShape(layer),
        .seconds = static_cast<float>(positive(layer, "seconds", effectSeconds)),
    };
}

Clip strokesOf(const Row& layer, double effectSeconds, std::minstd_rand& random) {
    const Stroke stroke = readStroke(layer, effectSeconds);
    const double every = positive(layer, "every", 0);
    const double within = positive(layer, "within", 0);
    const double vary = layer.number("vary", 0);
    // The draws for time and pitch happen even when `within` and `vary` are 0, so setting either
    // leaves the number of draws before them unchanged within a stroke.
    std::uniform_real_distribution<double> chance;

    Clip clip;
    for (int i = 0; i < layer.integer("times", 1); ++i) {
        const double at = i * every + within * chance(random);
        // A `vary` of 0.5 shifts the pitch by up to half an octave either way, a factor of about
        // 0.71 to 1.41.
        const double octaves = vary * (2 * chance(random) - 1);
        const double gain = vary > 0 ? 0.5 + 0.5 * chance(random) : 1;
        mix(clip, synthesise(stroke, std::exp2(octaves), random), at, gain);
    }
    return clip;
}

Clip notesOf(const Row& layer, double effectSeconds) {
    layer.allowOnly({"play", "notes", "seconds", "at", "gain"});
    // The harmony is a single bar of C, so the notes must fit in one bar, and that bar lasts the
    // layer's seconds.
    const Track track{layer.text("play"), readNotes(layer.text("notes"), readHarmony("C"), 4)};
    Clip clip = perform({track}, positive(layer, "seconds", effectSeconds), 1);
    setLoudness(clip, 0);
    return clip;
}

Clip renderEffect(const Row& row) {
    row.allowOnly({"name", "seconds", "loop", "gain", "layers"});
    const double seconds = positive(row, "seconds");
    // Starts from the same default seed for each row, so an effect comes out alike in every bake.
    // The layers draw from it in turn, so changing one can alter the noise of those after it.
    std::minstd_rand random;

    Clip clip;
    for (const Row& layer : row.rows("layers")) {
        const double at = layer.number("at", 0);
        // A negative time would turn into a huge index in mix.
        if (at < 0) layer.fail("at must not be negative");
        mix(clip, layer.has("play") ? notesOf(layer, seconds) : strokesOf(layer, seconds, random), at,
            decibelsToGain(layer.number("gain", 0)));
    }
    if (row.flag("loop")) {
        loopAt(clip, seconds);
    } else {
        endAt(clip, seconds);
    }
    setLoudness(clip, kLoudness + row.number("gain", 0));
    return clip;
}

}  // namespace

Kind effectKind() { return soundKind("effect", renderEffect); }

}  // namespace bake

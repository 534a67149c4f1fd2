/*
 * Plays a tune through FluidSynth into memory. Each track gets a MIDI channel of its own and an
 * instrument from the table; its notes become start and end events, which are sorted into one
 * list. The synth renders up to each event before playing it, so the length of the clip so far
 * serves as the clock. A ring-out follows the last event, and the stereo result is averaged if one
 * channel is wanted.
 */
#include "sound/band.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string_view>

namespace bake::sound {
namespace {

constexpr char kSoundFont[] = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr double kRingOut = 2.5;  // seconds
constexpr std::size_t kMidiChannels = 16;
constexpr int kDrumBank = 128;
constexpr int kVolumeController = 7;
constexpr int kPanController = 10;
constexpr int kReverbController = 91;

struct Instrument {
    int program;  // General MIDI
    float trim;   // decibels that bring it level with the others
    int reverb = 60;
    int bank = 0;
};

// Programs count from 0, one below the usual General MIDI numbers. Entries that stop after the
// trim get reverb 60 and bank 0, while the basses stay almost dry.
const std::map<std::string_view, Instrument> kInstruments{
    {"piano", {0, 4}},
    {"electric piano", {4, -2}},
    {"celesta", {8, 3}},
    {"glockenspiel", {9, 3}},
    {"music box", {10, 0}},
    {"vibraphone", {11, -4}},
    {"marimba", {12, 4}},
    {"xylophone", {13, 7}},
    {"guitar", {24, 0}},
    {"steel guitar", {25, 3}},
    {"electric guitar", {27, 1}},
    {"upright bass", {32, -1, 10}},
    {"bass", {33, -1, 10}},
    {"synth bass", {38, -1, 0}},
    {"pizzicato", {45, 3}},
    {"harp", {46, -5}},
    {"timpani", {47, -1}},
    {"strings", {49, -3}},
    {"trumpet", {56, 0}},
    {"horn", {60, -7}},
    {"brass", {61, 2}},
    {"saxophone", {65, -1}},
    {"clarinet", {71, -2}},
    {"flute", {73, -3}},
    {"ocarina", {79, -6}},
    {"square lead", {80, -4}},
    {"pad", {89, 3}},
    {"synth", {90, 1}},
    {"kalimba", {108, 0}},
    {"steel drum", {114, 2}},
    {"drums", {0, 3, 20, kDrumBank}},
};

// The order of the fields is the sorting order. At equal times velocity 0 comes first, so the end
// of one note cannot cut off another that starts on the same key.
struct Event {
    double time;
    int velocity;  // 0 ends the note
    int channel;
    int key;

    auto operator<=>(const Event&) const = default;
};

class Synth {
public:
    Synth() {
        static std::mutex setUp;  // FluidSynth's first set-up fills global tables without a lock
        const std::scoped_lock lock(setUp);
        // Sound goes to memory only. The empty, null-ended list keeps FluidSynth from setting up
        // audio drivers, and has to be registered before the settings are made.
        const char* noDrivers[]{nullptr};
        fluid_audio_driver_register(noDrivers);

        settings_.reset(new_fluid_settings());
        fluid_settings_setnum(settings_.get(), "synth.sample-rate", kRate);
        fluid_settings_setint(settings_.get(), "synth.chorus.active", 0);
        fluid_settings_setint(settings_.get(), "synth.lock-memory", 0);
        fluid_settings_setnum(settings_.get(), "synth.reverb.room-size", 0.55);
        fluid_settings_setnum(settings_.get(), "synth.reverb.damp", 0.4);
        fluid_settings_setnum(settings_.get(), "synth.reverb.level", 0.7);
        synth_.reset(new_fluid_synth(settings_.get()));
        // A synth that could not be made counts as a failed load, so both end in the exception
        // below.
        font_ = synth_ ? fluid_synth_sfload(synth_.get(), kSoundFont, 0) : FLUID_FAILED;
        if (font_ == FLUID_FAILED) throw std::runtime_error(std::string("cannot load the sound font ") + kSoundFont);
    }

    void seat(int channel, const Track& track) {
        const auto found = kInstruments.find(track.instrument);
        if (found == kInstruments.end()) throw std::runtime_error("unknown instrument \"" + track.instrument + '"');
        const Instrument& instrument = found->second;
        // Loudness goes with the square of the volume controller.
        const int volume = 80 * std::sqrt(decibelsToGain(instrument.trim + track.gain));
        fluid_synth_program_select(synth_.get(), channel, font_, instrument.bank, instrument.program);
        // Without trim and gain the volume is 80. The controller ends at 127, so a gain above (127
        // / 80)², about 2.5, adds nothing.
        fluid_synth_cc(synth_.get(), channel, kVolumeController, std::min(volume, 127));
        // Left, centre and right give 1, 64 and 127.
        fluid_synth_cc(synth_.get(), channel, kPanController, 64 + 63 * std::clamp(track.pan, -1.f, 1.f));
        fluid_synth_cc(synth_.get(), channel, kReverbController, instrument.reverb);
    }

    // In MIDI, a start with velocity 0 ends the key.
    void play(const Event& event) { fluid_synth_noteon(synth_.get(), event.channel, event.key, event.velocity); }

    void renderUntil(Clip& stereo, double seconds) {
        const std::size_t start = stereo.samples.size();
        const std::size_t end = stereo.indexAt(seconds);
        // Events at the same moment have nothing to render between them.
        if (end <= start) return;
        stereo.samples.resize(end);
        // Taken after the resize, which may move the samples.
        float* out = stereo.samples.data() + start;
        // Left and right alternate, so there are half as many frames as samples, and each side
        // starts at its own offset and steps by 2.
        fluid_synth_write_float(synth_.get(), (end - start) / 2, out, 0, 2, out, 1, 2);
    }

private:
    // Members are destroyed in reverse order, so the synth goes before the settings that it uses;
    // keep settings_ first.
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings_{nullptr, delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth_{nullptr, delete_fluid_synth};
    int font_ = FLUID_FAILED;
};

/// A player leans on the beats and lightens the notes between them.
int velocityOf(const Note& note) {
    if (note.soft) return 66;
    // The remainder is taken from the nearest multiple, so a start that rounding has left just
    // below a beat still counts.
    const auto fallsOn = [&](double division) { return std::abs(std::remainder(note.start, division)) < 1e-6; };
    // Starts are in bars: 1.5 gives 98, 1.25 gives 92 and 1.125 gives 85.
    return fallsOn(0.5) ? 98 : fallsOn(0.25) ? 92 : 85;
}

Clip toMono(const Clip& stereo) {
    Clip mono;
    // Samples are read in pairs, so their number must be even.
    for (std::size_t i = 0; i < stereo.samples.size(); i += 2) {
        mono.samples.push_back((stereo.samples[i] + stereo.samples[i + 1]) / 2);
    }
    return mono;
}

}  // namespace

Clip perform(const std::vector<Track>& tracks, double secondsPerBar, int channels) {
    if (tracks.size() > kMidiChannels) throw std::runtime_error("a tune has at most 16 parts");
    constexpr double kGap = 0.015;  // seconds between a note's end and the next one

    Synth synth;
    std::vector<Event> events;
    for (int channel = 0; channel < std::ssize(tracks); ++channel) {
        synth.seat(channel, tracks[channel]);
        for (const Note& note : tracks[channel].notes) {
            const double start = note.start * secondsPerBar;
            events.push_back({start, velocityOf(note), channel, note.key});
            // At 2 seconds per bar, a quarter-bar note lasts 0.5 - 0.015 = 0.485 seconds. Without
            // the gap, a repeated key would end and start at once; the maximum keeps very short
            // notes from ending at or before their start.
            events.push_back({start + std::max(kGap, note.length * secondsPerBar - kGap), 0, channel, note.key});
        }
    }
    std::ranges::sort(events);

    Clip stereo{.channels = 2};
    for (const Event& event : events) {
        synth.renderUntil(stereo, event.time);
        synth.play(event);
    }
    // Fixed before rendering, because seconds() grows with the clip. Tracks without notes still
    // give the 2.5 seconds of ring-out.
    const double end = stereo.seconds() + kRingOut;
    synth.renderUntil(stereo, end);
    endAt(stereo, end);
    return channels == 1 ? toMono(stereo) : stereo;
}

}  // namespace bake::sound

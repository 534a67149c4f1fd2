#include "sound/speech.h"

#include <flite/flite.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string_view>

extern "C" {
cst_voice* register_cmu_us_slt(const char* folder);
cst_voice* register_cmu_us_rms(const char* folder);
cst_voice* register_cmu_us_awb(const char* folder);
}

// Flite draws the noise of its voices from rand(). The C library's rand() has one sequence for the whole program, which
// other threads and libraries move on, so a line would come out differently in each bake, and differ from itself baked
// alone. These take its place in every library of the baker, with a sequence for each thread.
namespace {
thread_local std::uint64_t randomState = 1;
}  // namespace

extern "C" int rand() {
    randomState = randomState * 6364136223846793005U + 1442695040888963407U;
    return static_cast<int>(randomState >> 33U);
}

extern "C" void srand(unsigned seed) { randomState = seed; }

namespace bake::sound {
namespace {

constexpr float kLoudness = -14;
constexpr float kFastestPace = 1.8f;

struct Speaker {
    std::string_view name;
    cst_voice* voice;
    float youth;      // the speech is played this much faster, which makes the speaker sound smaller
    float meanPitch;  // Hz, before `youth` raises it
    float pitchRange;
    float pace;
};

const Speaker& findSpeaker(std::string_view name) {
    static const auto speakers = [] {
        flite_init();
        cst_voice* female = register_cmu_us_slt(nullptr);
        return std::array{
            Speaker{"girl", female, 1.08f, 192, 32, 0.95f},
            Speaker{"woman", female, 1, 178, 28, 0.95f},
            Speaker{"man", register_cmu_us_rms(nullptr), 1, 104, 18, 1.05f},
            Speaker{"young man", register_cmu_us_awb(nullptr), 1, 132, 24, 0.95f},
        };
    }();
    const auto found = std::ranges::find(speakers, name, &Speaker::name);
    if (found == speakers.end()) throw std::runtime_error("unknown speaker \"" + std::string(name) + '"');
    return *found;
}

/// Rewrites what flite would skip or mispronounce.
std::string respelled(std::string text) {
    constexpr std::pair<std::string_view, std::string_view> kRespellings[]{
        {"Marquelle", "mar kell"},
        {"marquelle", "mar kell"},
        {"Kira", "Keera"},
        {"Tara", "Tarra"},
        {"’", "'"},
        {"…", ", "},
        {"“", ""},
        {"”", ""},
    };
    for (const auto& [written, spoken] : kRespellings) {
        for (auto at = text.find(written); at != text.npos; at = text.find(written, at + spoken.size())) {
            text.replace(at, written.size(), spoken);
        }
    }
    return text;
}

Clip speakAtPace(const Line& line, float pace) {
    const Speaker& speaker = findSpeaker(line.speaker);

    // The settings go on the utterance, because all threads share the voice.
    const std::unique_ptr<cst_utterance, decltype(&delete_utterance)> utterance(new_utterance(), delete_utterance);
    utt_set_input_text(utterance.get(), respelled(line.text).c_str());
    utt_init(utterance.get(), speaker.voice);
    feat_set_float(utterance->features, "duration_stretch", speaker.youth / (speaker.pace * pace));
    feat_set_float(utterance->features, "int_f0_target_mean", speaker.meanPitch * line.pitch);
    feat_set_float(utterance->features, "int_f0_target_stddev", speaker.pitchRange * line.pitch);
    // The noise of the voice starts afresh, so that a line sounds the same whatever was spoken before it.
    std::srand(1);
    if (!utt_synth(utterance.get())) throw std::runtime_error("flite cannot speak the line");

    const cst_wave& wave = *utt_wave(utterance.get());
    Clip clip{.rate = static_cast<int>(wave.sample_rate * speaker.youth)};
    for (int i = 0; i < wave.num_samples; ++i) clip.samples.push_back(wave.samples[i] / 32768.f);
    trimSilence(clip);
    setLoudness(clip, kLoudness);
    return clip;
}

}  // namespace

Clip speak(const Line& line) {
    float pace = line.pace;
    Clip clip = speakAtPace(line, pace);
    while (line.maxSeconds > 0 && clip.seconds() > line.maxSeconds) {
        pace *= 1.02f * clip.seconds() / line.maxSeconds;
        if (pace > kFastestPace) throw std::runtime_error("the line has too many words for its max_seconds");
        clip = speakAtPace(line, pace);
    }
    return clip;
}

}  // namespace bake::sound

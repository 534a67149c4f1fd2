/*
 * Runs the audio module through its public calls on files made afresh for each test: a tone of one
 * second, a half-second tone at half the sample rate under a name without an extension, and a text
 * that only claims to be an MP3. Without a sound card, effects move on only as a test calls
 * audio::advance. Where the mix itself matters, startRecording has SDL write it to a file,
 * playToItsEnd waits on the mixer, and stopRecording measures how long the file is audible. Log
 * lines gather in the fixture, so tests can also check what was reported and how often.
 */
#include "platform/audio/audio.h"

#include <gmock/gmock.h>
#include <lame/lame.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/core/log.h"
#include "platform/files/files.h"

namespace mq {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The recording is cut into blocks by this rate, so a device that ran at another one would give
// wrong seconds.
constexpr int kDeviceRate = 44100;
// The tone peaks at about 8000, so a block of it passes this level while near-silence stays below.
constexpr int kAudible = 1000;

// The sine moves 0.1 radian a sample, so its pitch follows the rate: about 702 Hz at 44100 and
// half that at 22050.
std::string toneAsMp3(double seconds, int rate) {
    std::vector<short> samples(seconds * rate);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 8000 * std::sin(i * 0.1);

    // LAME asks for up to 1.25 bytes a sample plus 7200. One second at 44100 gets 104200 bytes
    // here, where 62325 would do.
    std::vector<unsigned char> bytes(samples.size() * 2 + 16000);
    lame_t encoder = lame_init();
    lame_set_num_channels(encoder, 1);
    lame_set_in_samplerate(encoder, rate);
    lame_set_brate(encoder, 64);  // smaller frames have no room for the tag that gives the exact length
    lame_init_params(encoder);
    int size = lame_encode_buffer(encoder, samples.data(), nullptr, samples.size(), bytes.data(), bytes.size());
    size += lame_encode_flush(encoder, bytes.data() + size, bytes.size() - size);
    // The tag overwrites the first frame, which LAME kept free for it. It can be made only after
    // the flush, when the whole length is known, and before the encoder is closed.
    lame_get_lametag_frame(encoder, bytes.data(), size);
    lame_close(encoder);
    return {bytes.begin(), bytes.begin() + size};
}

class Audio : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the real name over the X's in place, so paths built from the folder are
        // valid only from here on.
        ASSERT_TRUE(mkdtemp(folder.data()));
        std::ofstream(folder + "/tone.mp3") << toneAsMp3(1, kDeviceRate);
        std::ofstream(folder + "/no extension") << toneAsMp3(0.5, kDeviceRate / 2);
        std::ofstream(folder + "/damaged.mp3") << "no sound in here";
        files::setSearchPaths({folder});
        logging::setSink([this](logging::Level, const std::string& line) { log.push_back(line); });
    }

    void TearDown() override {
        audio::reset();
        // The sink captures this fixture, so it must go before the fixture does.
        logging::setSink({});
        files::setSearchPaths({});
        // The environment outlives the test, and the next one would open the same driver.
        unsetenv("SDL_AUDIODRIVER");
        std::filesystem::remove_all(folder);
    }

    static std::vector<audio::SoundId> playing() {
        std::vector<audio::SoundId> ids;
        for (const auto& effect : audio::playingEffects()) ids.push_back(effect.id);
        return ids;
    }

    /// Opens a sound card that writes to a file, as fast as it can mix.
    void startRecording() {
        // SDL looks these up as the device opens, so they must be set before openDevice.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (folder + "/recording").c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);
        ASSERT_TRUE(audio::openDevice());
    }

    // Needs an open device to move the effect on, since nothing here calls advance. An effect that
    // never ends fails the test after a minute instead of hanging it.
    static void playToItsEnd(const std::string& file) {
        const auto id = audio::playEffect(file);
        const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (std::ranges::count(playing(), id)) {
            if (std::chrono::steady_clock::now() > limit) {
                ADD_FAILURE() << file << " played on for a minute";
                return;
            }
            std::this_thread::yield();
        }
    }

    /// Closes the sound card and gives the seconds for which it sounded.
    double stopRecording() {
        audio::reset();
        std::ifstream recording(folder + "/recording");
        int audibleBlocks = 0;
        // A block is 882 samples, 441 for each of two channels, which is 10 ms. A shorter rest at
        // the end fails the read and is not counted.
        for (std::int16_t hundredth[2 * kDeviceRate / 100];
             recording.read(reinterpret_cast<char*>(hundredth), sizeof hundredth);) {
            audibleBlocks += std::ranges::max(hundredth) > kAudible;
        }
        return audibleBlocks / 100.0;
    }

    std::string folder = std::filesystem::temp_directory_path() / "audio-XXXXXX";
    std::vector<std::string> log;
};

TEST_F(Audio, WithoutASoundCardLengthsAreTrueAndGameTimeEndsEffects) {
    setenv("SDL_AUDIODRIVER", "none", 1);
    EXPECT_FALSE(audio::openDevice());
    EXPECT_THAT(log, ElementsAre(testing::StartsWith("no sound card, so the game runs silent (")));
    EXPECT_FLOAT_EQ(audio::clipLength("tone.mp3"), 1);
    EXPECT_FLOAT_EQ(audio::clipLength("no extension"), 0.5);

    const auto once = audio::playEffect("tone.mp3");
    const auto looped = audio::playEffect("tone.mp3", true);
    // 0.9 s leaves both within the one-second clip; 0.2 s more passes its end, which only the loop
    // survives.
    audio::advance(0.9);
    EXPECT_THAT(playing(), ElementsAre(once, looped));
    audio::advance(0.2);
    EXPECT_THAT(playing(), ElementsAre(looped));
}

TEST_F(Audio, AnIdStopsOnlyItsOwnInstance) {
    EXPECT_EQ(audio::playEffect(""), 0u);
    const auto stale = audio::playEffect("tone.mp3");
    audio::stopEffect(stale);
    const auto first = audio::playEffect("tone.mp3");
    const auto second = audio::playEffect("tone.mp3");

    // Neither 0, which an empty name gave, nor the id of an effect stopped earlier may hit an
    // effect that runs now.
    for (const auto id : {0u, stale, first}) audio::stopEffect(id);
    EXPECT_THAT(playing(), ElementsAre(second));
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(Audio, PausingTouchesOnlyWhatIsPlaying) {
    const auto paused = audio::playEffect("tone.mp3");
    audio::pauseAllEffects();
    // Started after the pause, this one runs out within the 2 s, while the paused one keeps its
    // place.
    audio::playEffect("tone.mp3");
    audio::advance(2);
    EXPECT_THAT(playing(), ElementsAre(paused));

    audio::resumeAllEffects();
    audio::advance(2);
    EXPECT_THAT(playing(), IsEmpty());
}

TEST_F(Audio, MissingAndDamagedFilesAreSilentAndLoggedOnce) {
    // Nothing waits for a writer to come.
    ASSERT_EQ(::mkfifo((folder + "/pipe.mp3").c_str(), 0644), 0);
    startRecording();
    // "Tone.mp3" differs from the real file only in case and must count as missing. Three calls
    // ask for each name, yet one line is expected.
    for (const std::string file : {"Tone.mp3", "damaged.mp3", "pipe.mp3"}) {
        log.clear();
        audio::playEffect(file, true);
        audio::playMusic(file);
        EXPECT_EQ(audio::clipLength(file), 0);
        EXPECT_THAT(playing(), IsEmpty());
        EXPECT_THAT(log, ElementsAre(HasSubstr("missing asset " + file)));
    }
    EXPECT_THAT(log, ElementsAre("missing asset pipe.mp3: it is a pipe, not a file"));
    // What stands in its place may become a sound later.
    std::filesystem::remove(folder + "/pipe.mp3");
    std::filesystem::copy_file(folder + "/tone.mp3", folder + "/pipe.mp3");
    EXPECT_FLOAT_EQ(audio::clipLength("pipe.mp3"), 1);
    EXPECT_EQ(stopRecording(), 0);
}

TEST_F(Audio, EffectsReachTheSoundCardUnlessPausedOrMuted) {
    startRecording();
    // The loops and the first tone are mixed at volume 0 and leave no audible block. Once the
    // loops are paused the volume rises, so only the half second of "no extension" should be
    // heard.
    audio::setEffectsVolume(0);
    for (int i = 0; i < 40; ++i) audio::playEffect("tone.mp3", true);
    playToItsEnd("tone.mp3");
    audio::pauseAllEffects();
    audio::setEffectsVolume(1);
    playToItsEnd("no extension");

    EXPECT_EQ(playing().size(), 40u);
    EXPECT_NEAR(stopRecording(), 0.5, 0.03);
}

TEST_F(Audio, MusicLoopsAtAVolumeOfItsOwn) {
    for (const float volume : {0, 1}) {
        audio::setMusicVolume(volume);
        audio::setEffectsVolume(0);
        startRecording();
        audio::playMusic("no extension");
        // With effects muted, the tone is just a clock of one second. The music lasts half a
        // second, so more than 0.9 s of sound means that it looped.
        playToItsEnd("tone.mp3");
        EXPECT_EQ(stopRecording() > 0.9, volume == 1);
    }
}

}  // namespace
}  // namespace mq

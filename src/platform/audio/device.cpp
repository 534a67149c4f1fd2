#include "platform/audio/device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/files/files.h"

namespace mq::audio {
namespace {

constexpr int kRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr std::size_t kDecodedBytesKept = 24 << 20;  // a little over two minutes
constexpr int kForever = -1;
constexpr int kAllChannels = -1;
/// An hour of MP3 at 128 kbit/s; a sound of the pack is a few hundred kilobytes.
constexpr std::size_t kMostFileBytes = 64 << 20;

/// The whole file, if it is a regular file of no more than the most that a sound may hold.
std::optional<std::string> soundFile(const std::string& path) {
    auto bytes = files::read(path, kMostFileBytes);
    if (!bytes || bytes->empty() || bytes->size() > kMostFileBytes) return std::nullopt;
    return bytes;
}

/// Over bytes that must outlive it.
SDL_RWops* streamOf(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

int mixerVolume(float volume) { return std::lround(volume * MIX_MAX_VOLUME); }

/// Why there is no sound, if there is none.
std::optional<std::string> openMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SDL_GetError();
    if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) == 0) return std::nullopt;
    std::string error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return error;
}

}  // namespace

std::unique_ptr<Device> Device::open() {
    if (const auto error = openMixer()) {
        logging::warn("no sound card, so the game runs silent (" + *error + ")");
        return nullptr;
    }
    return std::unique_ptr<Device>(new Device);
}

Device::~Device() {
    music_.reset();
    channels_.clear();
    recent_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<int> Device::play(const std::string& path, bool loop) {
    const Samples samples = decode(path);
    if (!samples) return {};
    const int channel = freeChannel();
    channels_[channel] = samples;
    Mix_Volume(channel, mixerVolume(effectsVolume_));
    if (Mix_PlayChannel(channel, samples.get(), loop ? kForever : 0) < 0) return {};
    return channel;
}

bool Device::isBusy(int channel) const { return Mix_Playing(channel) != 0; }

void Device::stop(int channel) {
    Mix_HaltChannel(channel);
    channels_[channel].reset();
}

void Device::setPaused(int channel, bool paused) { paused ? Mix_Pause(channel) : Mix_Resume(channel); }

void Device::setEffectsVolume(float volume) {
    effectsVolume_ = volume;
    Mix_Volume(kAllChannels, mixerVolume(volume));
}

bool Device::playMusic(const std::string& path) {
    // Read whole first, so that nothing but a regular file is opened, and kept for as long as the music plays from it.
    auto bytes = std::make_shared<const std::string>(soundFile(path).value_or(""));
    Mix_Music* music = bytes->empty() ? nullptr : Mix_LoadMUS_RW(streamOf(*bytes), 1);
    if (!music) return false;
    music_ = std::shared_ptr<Mix_Music>(music, [bytes](Mix_Music* played) { Mix_FreeMusic(played); });
    return Mix_PlayMusic(music, kForever) == 0;
}

void Device::stopMusic() { music_.reset(); }

void Device::setMusicVolume(float volume) { Mix_VolumeMusic(mixerVolume(volume)); }

Device::Samples Device::decode(const std::string& path) {
    if (const auto known = std::ranges::find(recent_, path, &Decoded::path); known != recent_.end()) {
        recent_.splice(recent_.begin(), recent_, known);
        return known->samples;
    }

    const auto file = soundFile(path);
    if (!file) return nullptr;
    const Samples samples(Mix_LoadWAV_RW(streamOf(*file), 1), Mix_FreeChunk);
    if (!samples) return nullptr;
    recent_.push_front({path, samples});

    std::size_t bytes = 0;
    for (const Decoded& clip : recent_) bytes += clip.samples->alen;
    while (bytes > kDecodedBytesKept) {
        bytes -= recent_.back().samples->alen;
        recent_.pop_back();
    }
    return samples;
}

// A channel that has run out stays taken until it is stopped, so its number never stands for two effects.
int Device::freeChannel() {
    const int channel = std::ranges::find(channels_, nullptr) - channels_.begin();
    if (channel == std::ssize(channels_)) {
        channels_.emplace_back();
        Mix_AllocateChannels(channels_.size());
    }
    return channel;
}

}  // namespace mq::audio

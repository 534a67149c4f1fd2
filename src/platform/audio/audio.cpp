/*
 * Keeps the running effects, the chosen music and both volumes in one shared `state`, and passes
 * each change on to the device if one is open. An effect goes from its name through `findClip` to
 * `start`, which adds an instance; `stopIf` takes instances out again, for a stop by id as for
 * effects that have ended. Since the wishes are stored with or without a device, `openDevice` can
 * apply them late. Nothing here takes a lock, so calls must not overlap between threads.
 */
#include "platform/audio/audio.h"

#include <algorithm>
#include <map>

#include "platform/audio/device.h"
#include "platform/audio/mp3_length.h"
#include "platform/core/log.h"
#include "platform/files/files.h"

namespace mq::audio {
namespace {

struct Instance : Effect {
    std::optional<int> channel;  // of the device; without one, `secondsLeft` ends the effect
    double secondsLeft = 0;
};

struct Clip {
    std::string path;
    double seconds = 0;
};

struct State {
    std::unique_ptr<Device> device;
    std::vector<Instance> instances;
    SoundId lastId = 0;
    std::string music;
    float effectsVolume = 1;
    float musicVolume = 1;
    std::map<std::string, double> secondsByPath;
    std::function<void(const Effect&)> observer;
};

State state;

/// Logs a file that is missing or damaged.
std::optional<Clip> findClip(const std::string& file) {
    if (file.empty()) return {};
    std::string failure;
    if (const auto path = files::find(file)) {
        const auto known = state.secondsByPath.find(*path);
        const double seconds = known != state.secondsByPath.end() ? known->second : mp3Length(*path, failure);
        // What is no file now may be one later.
        if (known == state.secondsByPath.end() && failure.empty()) state.secondsByPath.emplace(*path, seconds);
        if (seconds > 0) return Clip{*path, seconds};
    }
    logging::missingAsset(file, failure);
    return {};
}

void stopIf(const std::function<bool(const Instance&)>& shouldStop) {
    std::erase_if(state.instances, [&](const Instance& instance) {
        if (!shouldStop(instance)) return false;
        // The device keeps a channel taken until it is stopped, even one that has run out, so this
        // is also what frees the channel of a finished effect for the next.
        if (instance.channel) state.device->stop(*instance.channel);
        return true;
    });
}

void dropFinished() {
    stopIf([](const Instance& instance) {
        // A paused channel still counts as busy, so pausing does not end an effect.
        return instance.channel ? !state.device->isBusy(*instance.channel) : instance.secondsLeft <= 0;
    });
}

void setAllPaused(bool paused) {
    for (Instance& instance : state.instances) {
        instance.paused = paused;
        if (instance.channel) state.device->setPaused(*instance.channel, paused);
    }
}

void start(const Effect& effect, const Clip& clip) {
    Instance instance{effect, {}, clip.seconds};
    if (state.device) {
        instance.channel = state.device->play(clip.path, effect.loop);
        // With no channel the instance is still added, and its clip length then ends it as if
        // there were no device.
        if (!instance.channel) logging::missingAsset(effect.file);
    }
    state.instances.push_back(std::move(instance));
}

}  // namespace

bool openDevice() {
    if (state.device) return true;
    state.device = Device::open();
    if (!state.device) return false;
    setEffectsVolume(state.effectsVolume);
    setMusicVolume(state.musicVolume);
    // This hands `playMusic` the stored name itself, so its assignment there changes nothing. An
    // empty name starts nothing and logs nothing.
    playMusic(state.music);
    return true;
}

void reset() { state = {}; }

void advance(double seconds) {
    for (Instance& instance : state.instances) {
        // A loop does not run down, so without a channel it lasts until it is stopped. A clip of
        // 1.5 seconds is at 0.5 after one advance of 1, and at -0.5 after the next, when it is
        // dropped.
        if (!instance.paused && !instance.loop) instance.secondsLeft -= seconds;
    }
    dropFinished();
}

SoundId playEffect(const std::string& file, bool loop) {
    if (file.empty()) return 0;
    // The counter skips 0 when it wraps, since 0 stands for no sound.
    if (++state.lastId == 0) ++state.lastId;
    const Effect effect{state.lastId, file, loop};
    if (const auto clip = findClip(file)) start(effect, *clip);
    // The observer hears of the effect, and the caller gets its id, even when no clip was found
    // and no instance was added.
    if (state.observer) state.observer(effect);
    return effect.id;
}

void stopEffect(SoundId id) {
    stopIf([id](const Instance& instance) { return instance.id == id; });
}

void stopAllEffects() {
    stopIf([](const Instance&) { return true; });
}

void pauseAllEffects() { setAllPaused(true); }

void resumeAllEffects() { setAllPaused(false); }

void setEffectsVolume(float volume) {
    state.effectsVolume = std::clamp(volume, 0.f, 1.f);
    if (state.device) state.device->setEffectsVolume(state.effectsVolume);
}

float effectsVolume() { return state.effectsVolume; }

void playMusic(const std::string& file) {
    state.music = file;
    // Looked up before the check for a device, so that a missing file is logged in silence too.
    const auto clip = findClip(file);
    if (!state.device) return;
    // The old music ends even if the new file is missing; an empty name is thus the way to stop
    // it.
    state.device->stopMusic();
    if (clip && !state.device->playMusic(clip->path)) logging::missingAsset(file);
}

const std::string& currentMusic() { return state.music; }

void setMusicVolume(float volume) {
    state.musicVolume = std::clamp(volume, 0.f, 1.f);
    if (state.device) state.device->setMusicVolume(state.musicVolume);
}

float musicVolume() { return state.musicVolume; }

float clipLength(const std::string& file) { return findClip(file).value_or(Clip{}).seconds; }

std::vector<Effect> playingEffects() {
    // Channels run out on their own between two calls of `advance`, so the list is brought up to
    // date first.
    dropFinished();
    // Copies just the `Effect` part of each instance; the channel and the time left stay here.
    return {state.instances.begin(), state.instances.end()};
}

void setObserver(std::function<void(const Effect&)> observer) { state.observer = std::move(observer); }

}  // namespace mq::audio

#pragma once

#include <functional>
#include <string>
#include <vector>

/// Music and sound effects. Until a device is opened, or without one, all is silent but behaves the same.
namespace mq::audio {

/// Never 0 for a sound that was started. Stopping 0 or a stale id does nothing.
using SoundId = unsigned;

/// False if there is no sound card.
bool openDevice();
/// Stops everything, closes the device and goes back to the state at load.
void reset();
/// Lets game time pass; without a device this is what ends effects.
void advance(double seconds);

/// Each call starts a new instance. An empty name does nothing and gives 0.
SoundId playEffect(const std::string& file, bool loop = false);
void stopEffect(SoundId id);
void stopAllEffects();
/// Touches only the effects that are playing now.
void pauseAllEffects();
void resumeAllEffects();
void setEffectsVolume(float volume);
float effectsVolume();

/// Looped, in place of the music that plays.
void playMusic(const std::string& file);
const std::string& currentMusic();
void setMusicVolume(float volume);
float musicVolume();

/// In seconds; 0 for a clip that cannot be read.
float clipLength(const std::string& file);

struct Effect {
    SoundId id = 0;
    std::string file;
    bool loop = false;
    bool paused = false;
};
std::vector<Effect> playingEffects();
/// Is told of every effect that starts.
void setObserver(std::function<void(const Effect&)> observer);

}  // namespace mq::audio

#pragma once

#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace mq::audio {

/// The open sound card: numbered channels for effects, and one stream of music. Files are given by path.
class Device {
public:
    /// Null if there is no sound card.
    static std::unique_ptr<Device> open();
    ~Device();

    /// The channel that plays the file, if it can be decoded.
    std::optional<int> play(const std::string& path, bool loop);
    /// Also true of a paused channel.
    bool isBusy(int channel) const;
    void stop(int channel);
    void setPaused(int channel, bool paused);
    void setEffectsVolume(float volume);

    /// False if the file cannot be decoded.
    bool playMusic(const std::string& path);
    void stopMusic();
    void setMusicVolume(float volume);

private:
    using Samples = std::shared_ptr<Mix_Chunk>;
    struct Decoded {
        std::string path;
        Samples samples;
    };

    Device() = default;
    Samples decode(const std::string& path);
    int freeChannel();

    std::list<Decoded> recent_;      // most recently played first
    std::vector<Samples> channels_;  // keeps a clip alive while it plays, even once it has left `recent_`
    std::shared_ptr<void> music_;
    float effectsVolume_ = 1;
};

}  // namespace mq::audio

#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/java/host.h"
#include "shell/app/scenes.h"

namespace mq::test {

/// Something that the game did, and when in game time.
struct Event {
    std::string name;
    double time = 0;
};

/// Whether the name fits a pattern in which `*` stands for any run of characters.
bool matches(const std::string& pattern, const std::string& name);

/// The real library with a seed, a scratch data folder, and a record of all that leaves it.
class TestGame : private Host {
public:
    TestGame();
    ~TestGame() override;

    /// Starts in the scene, with the level that it belongs to. A game that was running is stopped first.
    void start(SceneId scene = SceneId::SplashScreen, int girl = 1);
    /// Starts in the scene after `prepare` has set the game state that the player would have brought along.
    void start(SceneId scene, int girl, const std::function<void()>& prepare);

    /// Before `start`: plays with a pack that lacks this file.
    void removeAsset(const std::string& name);
    /// Before `start`: loading this file throws, as if memory had run out.
    void breakAsset(const std::string& name);

    SceneId scene() const { return currentScene(); }
    std::string sceneName() const;
    /// The layer of the running scene.
    Node& layer() const;
    double now() const;

    /// When the effects or Java methods of this pattern were played or called.
    std::vector<double> timesPlayed(const std::string& pattern) const;
    std::vector<double> timesCalled(const std::string& pattern) const;
    int played(const std::string& pattern) const { return static_cast<int>(timesPlayed(pattern).size()); }
    /// The effects that fit any of the patterns, in the order in which they started.
    std::vector<std::string> heard(const std::vector<std::string>& patterns) const;
    int called(const std::string& pattern) const { return static_cast<int>(timesCalled(pattern).size()); }
    /// The effects that are playing now, and those of them that loop.
    bool isPlaying(const std::string& pattern) const;
    std::vector<std::string> loopingEffects() const;
    /// Empties the record of sounds, Java calls and links.
    void forget();

    /// Saves build/screenshots/<name>.png and gives its path.
    std::string screenshot(const std::string& name) const;

    // Set these before `start`.
    std::uint32_t seed = 1;
    std::string assetFolder;
    std::string dataFolder;

    std::vector<Event> sounds;
    std::vector<Event> javaCalls;  ///< By method name; without the measuring of clips.
    std::vector<std::string> links;
    std::vector<std::string> missingAssets;
    std::vector<std::string> warnings;  ///< All the others.

private:
    float callStatic(const JavaCall& call) override;
    void openUrl(const std::string& url) override { links.push_back(url); }

    std::filesystem::path scratch_;
    std::string brokenAsset_;
};

}  // namespace mq::test

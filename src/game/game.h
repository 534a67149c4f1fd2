#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/java/host.h"
#include "shell/app/scenes.h"

/// The top of the library: what the JNI entry points, the launcher and the tests drive.
namespace mq::game {

/// Every scene of the game.
std::span<const SceneEntry> scenes();

struct Options {
    std::string assetFolder;
    std::string dataFolder;
    Host* host = nullptr;
    std::optional<std::uint32_t> seed;
    /// Starts there in place of the splash screen, in the level that the scene belongs to. `None` opens nothing.
    SceneId firstScene = SceneId::SplashScreen;
    int girl = 1;
};

/// Makes the one application object, in place of any earlier one.
void createApplication();
/// Launches the application, which is created if need be. From then on the caller steps and draws the stage.
void start(const Options& options);
/// Opens a scene as if the player had come there: sets the level that it belongs to, and the girl if it is hers alone.
void jumpTo(SceneId scene, float fadeSeconds = 0);
void enterBackground();
void enterForeground();
/// Writes the settings and puts everything back as it was at load, so that the game can be started again.
void stop();

}  // namespace mq::game

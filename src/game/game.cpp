/*
 * Starts, steers and tears down the game around one application object. start() sets up the
 * platform services before it launches, jumpTo() fills the shared state as a player's path to the
 * scene would have, and stop() clears both so that start() can follow again.
 */
#include "game/game.h"

#include <algorithm>
#include <memory>

#include "platform/audio/audio.h"
#include "platform/core/random.h"
#include "platform/files/files.h"
#include "platform/files/settings.h"
#include "platform/render/texture.h"
#include "platform/stage/stage.h"
#include "shell/app/game_application.h"
#include "shell/app/game_state.h"

namespace mq::game {
namespace {

// Null before createApplication() and after stop(), which is why the background calls check it.
std::unique_ptr<GameApplication> application;

/// The girl whose makeup scene this is, if it is one.
std::optional<int> ownerOf(SceneId scene) {
    // Relies on the makeup scenes standing together in SceneId in the order of the girls: the
    // first gives 1, the next 2.
    const int girl = static_cast<int>(scene) - static_cast<int>(SceneId::African_Makeup) + 1;
    return scene >= SceneId::African_Makeup && scene <= SceneId::UK_Makeup ? std::optional(girl) : std::nullopt;
}

}  // namespace

void createApplication() { application = std::make_unique<GameApplication>(); }

void start(const Options& options) {
    if (!application) createApplication();
    setHost(options.host);
    setSceneTable(scenes());
    random::seed(options.seed);
    files::setSearchPaths({options.assetFolder});
    files::setWritableFolder(options.dataFolder);
    settings::open();

    state.WhichCharacter = options.girl;
    const bool fromTheStart = options.firstScene == SceneId::SplashScreen;
    // With None the launch opens no scene, so that jumpTo() can set level and girl before the
    // first one is built.
    application->launch(fromTheStart ? SceneId::SplashScreen : SceneId::None);
    if (!fromTheStart) jumpTo(options.firstScene);
}

void jumpTo(SceneId scene, float fadeSeconds) {
    if (scene == SceneId::None) return;
    const auto table = scenes();
    const auto entry = std::ranges::find(table, scene, &SceneEntry::id);
    // Scenes without a level carry -1 and leave whichLevel alone: DressupView sets 4, LevelScreen
    // changes nothing.
    if (entry != table.end() && entry->level >= 0) state.whichLevel = entry->level;
    state.WhichCharacter = ownerOf(scene).value_or(state.WhichCharacter);
    state.isSubLevelScreen = scene == SceneId::PhotoShootView || scene == SceneId::AlbumView;
    // The title screen would have wound the map to its left end.
    if (scene != SceneId::SplashScreen && state.LastLevelPoint == Point{})
        state.LastLevelPoint = {-3 * state.I5_Width, 0};
    openScene(scene, fadeSeconds);
}

void enterBackground() {
    if (application) application->enterBackground();
}

void enterForeground() {
    if (application) application->enterForeground();
}

void stop() {
    // The scenes go first: they stop their sounds and let go of their textures.
    stage().reset();
    audio::reset();
    textures::emptyCache();
    settings::close();
    files::setSearchPaths({});
    random::seed(std::nullopt);
    setSceneTable({});
    setHost(nullptr);
    state = {};
    application.reset();
}

}  // namespace mq::game

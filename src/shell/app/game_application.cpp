/*
 * Prepares settings and shared state at start-up, opens the first scene, and silences and halts
 * the game while it is in the background. `launch` relies on the scene table being set already,
 * since `openScene` looks the scene up there.
 */
#include "shell/app/game_application.h"

#include <cstdint>
#include <string>

#include "platform/audio/audio.h"
#include "platform/files/settings.h"
#include "platform/stage/stage.h"
#include "shell/app/game_state.h"

namespace mq {
namespace {

constexpr char kCacheCounterKey[] = "SkeletonCache_Counter";
constexpr char kCacheIndexKey[] = "SkeletonCache_Index";
constexpr char kCacheFirstOpenKey[] = "SkeletonCache_FirstOpen";
constexpr char kCacheFlagPrefix[] = "SkeletonCache_Loaded_";
constexpr int kFirstCacheSlot = 1000;

constexpr char kLaunchedBeforeKey[] = "IS_Fist_Time";
constexpr int kWideLayoutMargin = 44;

// Each value is flushed as soon as it is set. `T` is deduced from both setter and value, so their
// types must match exactly, as with `1.0f` for a float.
template <typename T>
void store(void (*set)(const std::string&, T), const std::string& key, T value) {
    set(key, value);
    settings::flush();
}

void resetSkeletonCacheRecord() {
    // Must run before the counter is reset below, as the counter marks the last slot. At 1002 it
    // covers slots 1000 to 1002; each slot number is a key whose string completes the flag's key.
    for (std::int64_t slot = kFirstCacheSlot; slot <= settings::getInt(kCacheCounterKey); ++slot)
        store(settings::setBool, kCacheFlagPrefix + settings::getString(std::to_string(slot)), false);
    store(settings::setInt, kCacheIndexKey, 1);
    store(settings::setBool, kCacheFirstOpenKey, false);
    store(settings::setInt, kCacheCounterKey, kFirstCacheSlot);
}

/// The first level is open either way.
void setLevelsOpen(bool open) {
    for (int level = 0; level < kLevelCount; ++level) store(settings::setBool, levelKey(level), open);
    store(settings::setBool, levelKey(0), true);
}

}  // namespace

bool GameApplication::launch(SceneId firstScene) {
    resetSkeletonCacheRecord();
    store(settings::setFloat, "AdScaleRatio", 1.0f);
    if (!settings::getBool(kLaunchedBeforeKey)) {
        settings::setBool(kLaunchedBeforeKey, true);
        setLevelsOpen(false);
    }
    setLevelsOpen(true);
    state.resetLook();
    store(settings::setFloat, "Scale_Ratio", 1.0f);
    store(settings::setBool, "Ad_Gravity_Bottom", false);
    state.isIphone5 = true;
    state.I5_Width = kWideLayoutMargin;
    // Comes last because the scene is built during this call and may read the state and settings
    // written above.
    if (firstScene != SceneId::None) openScene(firstScene);
    return true;
}

void GameApplication::enterBackground() {
    // The end of a touch that is down may never reach the game from the background: the stage cancels it.
    stage().pause();
    audio::pauseAllEffects();
    audio::setEffectsVolume(0);
    audio::setMusicVolume(0);
}

void GameApplication::enterForeground() {
    stage().resume();
    audio::resumeAllEffects();
    // Only a switch that is on gets its volume back; otherwise it stays at the 0 set by
    // `enterBackground`.
    if (state.music == 1) audio::setMusicVolume(1);
    if (state.effects == 1) audio::setEffectsVolume(1);
}

}  // namespace mq

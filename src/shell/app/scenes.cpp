/*
 * Finds scenes by id in a table set from outside, builds them for the stage and remembers the last
 * one opened.
 */
#include "shell/app/scenes.h"

#include <algorithm>
#include <array>

#include "platform/core/log.h"
#include "platform/stage/stage.h"
#include "shell/app/game_state.h"

namespace mq {
namespace {

std::span<const SceneEntry> scenes;
SceneId current = SceneId::None;

SceneId makeupScene() {
    using enum SceneId;
    constexpr std::array kByGirl{African_Makeup, Chinese_Makeup, Indian_Makeup, Russian_Makeup, UK_Makeup};
    const int index = state.WhichCharacter - 1;
    // Girls 1 to 5 map to indices 0 to 4; any other number gives `None`.
    return index >= 0 && index < std::ssize(kByGirl) ? kByGirl[index] : None;
}

}  // namespace

void setSceneTable(std::span<const SceneEntry> table) {
    scenes = table;
    current = SceneId::None;
}

void openScene(SceneId id, float fadeSeconds) {
    const auto entry = std::ranges::find(scenes, id, &SceneEntry::id);
    // An unknown id leaves both the running scene and `current` unchanged.
    if (entry == scenes.end()) {
        logging::warn("no scene has the id " + std::to_string(static_cast<int>(id)));
        return;
    }
    stage().replaceScene(entry->build(), fadeSeconds);
    // Set after `build()`, so a scene's constructor still sees the previous id from
    // `currentScene()`.
    current = id;
}

SceneId currentScene() { return current; }

SceneId firstSceneOf(int level) {
    using enum SceneId;
    // Built anew on each call because level 4 depends on the girl chosen at that moment.
    const std::array first{ReadingMagazine,  GymViewNew, ShoppingMallView, CallingView,  makeupScene(),
                           Junior_Ramp_Walk, PartyView,  Final_Ream_Walk,  Magazine_View};
    return level >= 0 && level < kLevelCount ? first[level] : None;
}

}  // namespace mq

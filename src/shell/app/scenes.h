#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "platform/scene/layer.h"

namespace mq {

/// Named like the scene classes. Scenes open each other by id, so that no folder needs another's headers.
enum class SceneId {
    None,
    SplashScreen,
    LoadingScreen,
    MainScreen,
    CharacterSelection,
    LevelScreen,
    ReadingMagazine,
    ComputerView,
    GymViewNew,
    GymView,
    BodyBackPartView,
    FaceSpaView,
    UnderArmsView,
    ShoppingMallView,
    PhotoShootView,
    AlbumView,
    CallingView,
    InterViewQueAns,
    African_Makeup,
    Chinese_Makeup,
    Indian_Makeup,
    Russian_Makeup,
    UK_Makeup,
    DressupView,
    Junior_Ramp_Walk,
    PartyView,
    Final_Ream_Walk,
    Magazine_View,
    News_Peper_view,
    TV_View,
};

struct SceneEntry {
    SceneId id;
    std::string_view name;
    int level;  ///< The level that the scene belongs to, or -1.
    std::unique_ptr<Layer> (*build)();
};

/// The table must outlive the game.
void setSceneTable(std::span<const SceneEntry> table);

/// Builds the scene now; it takes over between steps, through black if `fadeSeconds` is above 0.
void openScene(SceneId id, float fadeSeconds = 0);
/// The scene that was opened last.
SceneId currentScene();
/// The first scene of a level for the chosen girl; `None` if there is no such level or girl.
SceneId firstSceneOf(int level);

}  // namespace mq

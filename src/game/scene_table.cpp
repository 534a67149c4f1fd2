#include "game/game.h"

// Start-up and the front end
#include "frontend/character_selection.h"
#include "frontend/level_screen.h"
#include "frontend/main_screen.h"
#include "shell/app/splash_screen.h"
#include "shell/loading/loading_screen.h"

// The magazine, the mail, the call and the interview
#include "story/calling_view.h"
#include "story/computer_view.h"
#include "story/interview/interview.h"
#include "story/reading_magazine.h"

// The gym
#include "spa/gym/gym_view.h"
#include "spa/gym/gym_view_new.h"

// The spa
#include "spa/back/body_back_part_view.h"
#include "spa/face/face_spa_view.h"
#include "spa/underarms/under_arms_view.h"

// The mall, the studio and the album
#include "story/photos/album_view.h"
#include "story/photos/photo_shoot_view.h"
#include "story/photos/shopping_mall_view.h"

// Makeup
#include "makeup/makeup_scene.h"

// Dress-up
#include "dressup/dressup_view.h"

// The party
#include "party/party_view.h"

// The shows
#include "shows/ramp/final_ream_walk.h"
#include "shows/ramp/junior_ramp_walk.h"

// The media finale
#include "shows/media/magazine_view.h"
#include "shows/media/news_peper_view.h"
#include "shows/media/tv_view.h"

namespace mq::game {
namespace {

constexpr int kNoLevel = -1;

template <typename T>
std::unique_ptr<Layer> build() {
    return std::make_unique<T>();
}

constexpr SceneEntry kScenes[] = {
    // Start-up and the front end
    {SceneId::SplashScreen, "SplashScreen", kNoLevel, build<SplashScreen>},
    {SceneId::MainScreen, "MainScreen", kNoLevel, build<MainScreen>},
    {SceneId::CharacterSelection, "CharacterSelection", kNoLevel, build<CharacterSelection>},
    {SceneId::LevelScreen, "LevelScreen", kNoLevel, build<LevelScreen>},
    {SceneId::LoadingScreen, "LoadingScreen", kNoLevel, build<LoadingScreen>},

    // The magazine, the mail, the call and the interview
    {SceneId::ReadingMagazine, "ReadingMagazine", 0, build<story::ReadingMagazine>},
    {SceneId::ComputerView, "ComputerView", 0, build<story::ComputerView>},
    {SceneId::CallingView, "CallingView", 3, build<story::CallingView>},
    {SceneId::InterViewQueAns, "InterViewQueAns", 3, build<story::InterViewQueAns>},

    // The gym
    {SceneId::GymViewNew, "GymViewNew", 1, build<spa::GymViewNew>},
    {SceneId::GymView, "GymView", 1, build<spa::GymView>},

    // The spa
    {SceneId::BodyBackPartView, "BodyBackPartView", 1, build<spa::BodyBackPartView>},
    {SceneId::FaceSpaView, "FaceSpaView", 1, build<spa::FaceSpaView>},
    {SceneId::UnderArmsView, "UnderArmsView", 1, build<spa::UnderArmsView>},

    // The mall, the studio and the album
    {SceneId::ShoppingMallView, "ShoppingMallView", 2, build<story::ShoppingMallView>},
    {SceneId::PhotoShootView, "PhotoShootView", 2, build<story::PhotoShootView>},
    {SceneId::AlbumView, "AlbumView", 2, build<story::AlbumView>},

    // Makeup
    {SceneId::African_Makeup, "African_Makeup", 4, build<makeup::African_Makeup>},
    {SceneId::Chinese_Makeup, "Chinese_Makeup", 4, build<makeup::Chinese_Makeup>},
    {SceneId::Indian_Makeup, "Indian_Makeup", 4, build<makeup::Indian_Makeup>},
    {SceneId::Russian_Makeup, "Russian_Makeup", 4, build<makeup::Russian_Makeup>},
    {SceneId::UK_Makeup, "UK_Makeup", 4, build<makeup::UK_Makeup>},

    // Dress-up
    {SceneId::DressupView, "DressupView", 4, build<dressup::DressupView>},

    // The party
    {SceneId::PartyView, "PartyView", 6, build<party::PartyView>},

    // The shows
    {SceneId::Junior_Ramp_Walk, "Junior_Ramp_Walk", 5, build<shows::Junior_Ramp_Walk>},
    {SceneId::Final_Ream_Walk, "Final_Ream_Walk", 7, build<shows::Final_Ream_Walk>},

    // The media finale
    {SceneId::Magazine_View, "Magazine_View", 8, build<shows::Magazine_View>},
    {SceneId::News_Peper_view, "News_Peper_view", 8, build<shows::News_Peper_view>},
    {SceneId::TV_View, "TV_View", 8, build<shows::TV_View>},
};

}  // namespace

std::span<const SceneEntry> scenes() { return kScenes; }

}  // namespace mq::game

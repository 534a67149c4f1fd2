/*
 * Builds the home button and the story panel that level scenes share, keeps pointers to both, and
 * starts the ways out of a level.
 */
#include "frontend/level_scene.h"

#include "shell/app/game_state.h"
#include "shell/app/scenes.h"

namespace mq {

LevelScene::LevelScene() {
    hidePromotion();
    listenForKeys();
}

HomeButton* LevelScene::addHomeButton(Point position, int zOrder, HomeButtonOptions options) {
    home_ = addAt<HomeButton>(zOrder, position, options);
    return home_;
}

Introdution_view* LevelScene::addStoryPanel(int zOrder, int tag) {
    story_ = addAt<Introdution_view>(zOrder);
    story_->setTag(tag);
    return story_;
}

void LevelScene::closeLevelAfter(float seconds) {
    // Needs the panel from `addStoryPanel`, as the timer is set on the panel itself.
    story_->scheduleOnce("close the level", seconds, [panel = story_] { panel->levle_End(false); });
}

void LevelScene::leaveThroughLoading(int destination, float fadeSeconds) {
    state.WhichSubLevel = destination;
    openScene(SceneId::LoadingScreen, fadeSeconds);
}

}  // namespace mq

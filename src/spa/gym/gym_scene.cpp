/*
 * Gives the gyms their music and corner buttons, and turns a press of Next into a delayed change
 * to the loading screen, with the spa noted in the shared state as destination.
 */
#include "spa/gym/gym_scene.h"

#include "shell/toolkit/toolkit.h"

namespace mq::spa {

GymScene::GymScene() { play_BG_Music(Music::Gym); }

Sprite* GymScene::addCornerButtons(Point home, Point next) {
    addHomeButton(home, 100);
    next_ = createSprite(this, "Setting_Next.png", next, 100);
    return next_;
}

bool GymScene::pressCornerButton(const Touch& touch) {
    if (pressHome(touch)) return true;
    if (!touch.hits(next_)) return false;
    leaveForSpa();
    return true;
}

void GymScene::leaveForSpa() {
    state.IsSublevel = true;
    state.WhichSubLevel = Destination::BackSpa;
    stopActions();
    // Has to come before the tap sound, which it would otherwise cut off.
    audio::stopAllEffects();
    Tap_Sound();
    TapEffectCommon(next_);
    DisableTouch();
    DisableKeyBack();
    after(0.3f, [] { openScene(SceneId::LoadingScreen, 1); });
}

}  // namespace mq::spa

/*
 * Shows the mall and waits for a tap on the photo studio, which opens the next scene. The
 * constructor builds the picture, and ViewStart(), reached through startLevel(), turns touch on
 * and sets off the voice, the studio's pulse and the fade of the overlay.
 */
#include "story/photos/shopping_mall_view.h"

#include "shell/toolkit/toolkit.h"

namespace mq::story {

ShoppingMallView::ShoppingMallView() {
    state.isSubLevelScreen = false;
    play_BG_Music(Music::Mall);
    particles_ = addAt<ParticleSetup>(1000);
    useWideLayout();

    createSprite(this, "SPM_Background.jpg", kCentre);
    overlay_ = createSprite(this, "SPM_Backgroundtransparent.png", kCentre);
    overlay_->setOpacity(0);
    studio_ = createSprite(this, "SPM_Photoshoot.png", {236, 271});
    addHomeButton({70 - sideOffset(), kCanvas.height - 90}, 0, {.popupTag = kModalPopupTag});
    addStoryPanel()->Show_Text();
}

void ShoppingMallView::ViewStart() {
    scheduleOnce(&ShoppingMallView::EntryVocal, 1);
    scheduleOnce(&ShoppingMallView::IdleHintEffect, 4);
    EnableTouch();
    overlay_->run(sequence(wait(2), fadeIn(1)));
}

void ShoppingMallView::EntryVocal() { entryVoice_ = audio::playEffect("Take me to the studio.mp3"); }

void ShoppingMallView::IdleHintEffect() { studio_->run(forever(scaleTo(1, 1.05f), scaleTo(1, 1), wait(3))); }

bool ShoppingMallView::onTouchesBegan(const Touch& touch) {
    // While a child with this tag is up, neither the studio nor the home button reacts.
    if (childByTag(kModalPopupTag)) return false;
    if (touch.hits(studio_)) {
        enterStudio();
    } else {
        pressHome(touch);
    }
    return true;
}

// Touch goes off first, so that a second tap during the 1 s delay does not schedule the scene
// again. The constructor resets isSubLevelScreen on the next visit.
void ShoppingMallView::enterStudio() {
    DisableTouch();
    state.isSubLevelScreen = true;
    AddParticle(this, "ToolApplyParticle.plist", studio_->position(), false, true, 10000);
    audio::stopEffect(entryVoice_);
    TapSound();
    BouncingJelly(studio_);
    after(1, [] { openScene(SceneId::PhotoShootView, 1); });
}

void ShoppingMallView::CompletePhase() { particles_->ResetParticle(true, kCentre, 1); }

}  // namespace mq::story

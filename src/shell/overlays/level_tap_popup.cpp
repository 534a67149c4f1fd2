/*
 * Asks whether to leave the level, on a board that grows in before everything around it is frozen.
 * Either answer blocks touches, bounces its button and acts one second later on a timer of the
 * popup. Leaving stops the parent's work and opens the level map, while closing thaws the parent
 * and removes the popup.
 */
#include "shell/overlays/level_tap_popup.h"

#include "shell/toolkit/toolkit.h"

namespace mq {

Levle_Tap_Poup::Levle_Tap_Poup() {
    hidePromotion();
    createSprite(this, "EP_Transparent_Bg.png", kCentre);
    board_ =
        addAt<QuestionBoard>(101, "Are You Sure You Want To Exit ?", Point{346.27f, 286.16f}, Point{629.81f, 286.16f});
    // Half a second of waiting and half a second of growth end at 1, just when the freeze is due.
    board_->run(sequence(wait(0.5f), together(scaleTo(0.5f, 1), SoundAction::create("panel entry.mp3", 0.5f, 1))));

    scheduleOnce(&Levle_Tap_Poup::Start_Vocal, 1);
    // A timer runs after the step's actions, so the board has finished growing when it freezes.
    scheduleOnce("freeze", 1, [this] {
        setParentFrozen(true);
        // The popup is a child of the parent it has just frozen. Unless it resumed itself, the
        // timers behind both answers would not run.
        resume();
    });
    listenForKeys();
    swallowTouches();
}

// Two levels deep only: what lies deeper keeps moving.
void Levle_Tap_Poup::setParentFrozen(bool frozen) {
    const auto apply = frozen ? &Node::pause : &Node::resume;
    for (Node* child : parent()->children()) {
        if (dynamic_cast<Layer*>(child) || dynamic_cast<Sprite*>(child)) {
            for (Node* grandchild : child->children()) (grandchild->*apply)();
        }
        (child->*apply)();
    }
    (parent()->*apply)();
    frozen ? audio::pauseAllEffects() : audio::resumeAllEffects();
}

bool Levle_Tap_Poup::onTouchesBegan(const Touch& touch) {
    if (touch.hits(board_->done())) {
        leaveLevel();
    } else if (touch.hits(board_->close())) {
        close();
    }
    return true;
}

void Levle_Tap_Poup::leaveLevel() {
    parent()->stopActions();
    parent()->unscheduleAll();
    audio::stopAllEffects();
    // Has to follow `stopAllEffects`, which would cut the click off.
    TapButtonSound();
    DisableTouch();
    BouncingJelly(board_->done());
    state.WhichSubLevel = Destination::LevelMap;
    after(1, [] {
        demoClass::ShowFullScreenAd();
        openScene(SceneId::LevelScreen, 0.1f);
    });
}

void Levle_Tap_Poup::close() {
    TapButtonSound();
    DisableTouch();
    BouncingJelly(board_->close());
    after(1, [this] {
        // Must come before the removal, because thawing reaches the scene through `parent()`.
        setParentFrozen(false);
        removeFromParent();
    });
}

void Levle_Tap_Poup::Appreciation() {
    audio::stopAllEffects();
    unschedule(&Levle_Tap_Poup::Appreciation);
}

}  // namespace mq

/*
 * Switches a layer's touches, keys, timers and surrounding node tree on and off for the scenes and
 * overlays derived from it. The touch lock and the late start of the keys are one-shot timers on
 * the layer itself, so the unscheduleAll in LevelScreenReplace cancels them too.
 */
#include "shell/toolkit/game_layer.h"

#include "platform/audio/audio.h"
#include "shell/app/game_state.h"
#include "shell/bridge/demo_class.h"

namespace mq {

void hidePromotion() {
    demoClass::QELPromotion_ShowHomeScreenPopup(false);
    demoClass::QELPromotion_HideMoreButton();
}

void GameLayer::TouchMethod(float seconds) {
    // The pending timer has to go first, because scheduling again would leave its time as it is: a
    // 0.5 s lock taken 0.4 s into another would end after 0.1 s.
    disableTouchForGood();
    scheduleOnce(&GameLayer::EnableTouch, seconds);
}

void GameLayer::disableTouchForGood() {
    DisableTouch();
    unschedule(&GameLayer::EnableTouch);
}

void GameLayer::Tap_Sound() { audio::playEffect("Other button.mp3"); }

void GameLayer::Entry_Sound() { audio::playEffect(""); }

void GameLayer::LevelScreenReplace() {
    stopActions();
    DisableTouch();
    DisableKeyBack();
    unscheduleAll();
    audio::stopAllEffects();
}

void GameLayer::pauseRecursive(Node* node, bool pause) {
    if (node) node->walk(pause ? &Node::pause : &Node::resume);
}

void GameLayer::ResumeActivity(Node* node) {
    node->resume();
    for (Node* child : node->children()) {
        if (!child->children().empty()) ResumeActivity(child);
    }
}

// A layer without a parent gives null, which pauseRecursive ignores.
Node* GameLayer::frozenTree() const { return parent() && parent()->parent() ? parent()->parent() : parent(); }

void GameLayer::PauseAllActivity() { pauseRecursive(frozenTree(), true); }

void GameLayer::ResumeAllActivity() { pauseRecursive(frozenTree(), false); }

void GameLayer::useWideLayout(float sideOffset) {
    // Outside the wide layout the scale and the side offset stay untouched.
    if (!state.isIphone5) return;
    setScaleX(0.8f);
    sideOffset_ = sideOffset;
}

void GameLayer::listenForKeys() { scheduleOnce(&GameLayer::EnableKeyBack, 1); }

void GameLayer::swallowTouches() {
    EnableTouch();
    setSwallowsTouches(true);
}

}  // namespace mq

#pragma once

#include "platform/scene/layer.h"

namespace mq {

/// Tells the Java side that the home screen is not showing, and hides its cross-promotion button.
void hidePromotion();

/// What every scene and overlay can do. Each builds itself in its constructor, and any of them becomes a scene of its
/// own through `Stage::replaceScene`.
class GameLayer : public Layer {
public:
    void EnableTouch() { setTouchEnabled(true); }
    void DisableTouch() { setTouchEnabled(false); }
    /// The touch lock: off now, on again after `seconds`. The lock that was taken last decides.
    void TouchMethod(float seconds);
    /// Off, with no pending lock left to switch it on again.
    void disableTouchForGood();

    void EnableKeyBack() { setKeysEnabled(true); }
    void DisableKeyBack() { setKeysEnabled(false); }

    void Tap_Sound();
    void Entry_Sound();
    void ShowOnShare() {}
    void HideOnShare() {}
    void ToolTouchEnd() {}
    void CompletePhase() {}
    /// Stops the layer's actions, timers and listeners, and all effects.
    void LevelScreenReplace();

    /// Pauses, or with false resumes, a node and all under it.
    static void pauseRecursive(Node* node, bool pause);
    /// Resumes the node and those under it that have children of their own.
    static void ResumeActivity(Node* node);
    /// Everything under the layer's grandparent, or under its parent if it has none; the layer itself too.
    void PauseAllActivity();
    void ResumeAllActivity();

    /// How far corner buttons and side panels move outward; 0 until `useWideLayout`.
    float sideOffset() const { return sideOffset_; }

protected:
    /// In the wide layout, squeezes the layer so that it shows x from -128 to 1152, and sets the side offset.
    void useWideLayout(float sideOffset = 130);
    /// Keys come on after a second, so that the press which opened the scene does not close it.
    void listenForKeys();
    /// Listens, and keeps every claimed touch from the layers beneath.
    void swallowTouches();

private:
    Node* frozenTree() const;

    float sideOffset_ = 0;
};

}  // namespace mq

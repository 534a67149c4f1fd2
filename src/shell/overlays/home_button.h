#pragma once

#include "platform/input/touch.h"
#include "platform/render/sprite.h"
#include "shell/toolkit/sounds.h"

namespace mq {

/// From a press of the home button to its exit popup, in seconds.
inline constexpr float kExitPopupDelay = 1;

/// Adds an `ExitPopup` to the layer and freezes the scene, unless the scene is already on its way out.
void openExitPopup(Node* layer, int zOrder = 500, int tag = kNoTag);

/// How one scene's home button differs from the others.
struct HomeButtonOptions {
    void (*sound)() = TapButtonSound;
    int popupTag = kNoTag;
    /// The second before the popup is an action of the button, not of its layer, and so survives whatever stops the
    /// layer's actions.
    bool waitsByItself = false;
};

/// The button that leads out of a level. It is a child of the layer that the exit popup goes on.
class HomeButton : public Sprite {
public:
    explicit HomeButton(Point position, HomeButtonOptions options = {});

    /// Whether the touch pressed it. If so, the exit popup opens a second later, and until then it takes no other.
    bool press(const Touch& touch);

private:
    HomeButtonOptions options_;
};

}  // namespace mq

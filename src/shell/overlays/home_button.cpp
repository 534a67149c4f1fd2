#include "shell/overlays/home_button.h"

#include "platform/stage/stage.h"
#include "shell/overlays/exit_popup.h"
#include "shell/toolkit/toolkit.h"

namespace mq {

void openExitPopup(Node* layer, int zOrder, int tag) {
    // It would go with the scene before anyone could answer, and leave the next scene's sounds paused.
    if (stage().changingScene()) return;
    auto* popup = layer->addAt<ExitPopup>(zOrder);
    popup->setTag(tag);
    popup->PauseMethod();
}

HomeButton::HomeButton(Point position, HomeButtonOptions options)
    : Sprite("Setting_Level.png", position), options_(options) {}

bool HomeButton::press(const Touch& touch) {
    if (!pressLatched(touch, this)) return false;
    options_.sound();
    BouncingJelly(this);
    state.WhichSubLevel = Destination::LevelMap;
    (options_.waitsByItself ? this : parent())->after(kExitPopupDelay, [this] {
        setOpacity(kReadyOpacity);
        openExitPopup(parent(), 500, options_.popupTag);
    });
    return true;
}

}  // namespace mq

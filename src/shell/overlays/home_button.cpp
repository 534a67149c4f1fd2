#include "shell/overlays/home_button.h"

#include "shell/overlays/exit_popup.h"
#include "shell/toolkit/toolkit.h"

namespace mq {

void openExitPopup(Node* layer, int zOrder, int tag) {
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
    (options_.waitsByItself ? this : parent())->after(1, [this] {
        setOpacity(kReadyOpacity);
        openExitPopup(parent(), 500, options_.popupTag);
    });
    return true;
}

}  // namespace mq

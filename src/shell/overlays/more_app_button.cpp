/*
 * Shows a promotion button once its picture has arrived. The button starts hidden, a check on each
 * step looks for the picture, and touches on it go to the Java side.
 */
#include "shell/overlays/more_app_button.h"

#include "platform/files/files.h"
#include "shell/app/game_state.h"
#include "shell/bridge/demo_class.h"

namespace mq {

MoreAppBTNCommon::MoreAppBTNCommon(Point buttonPosition) {
    hidePromotion();
    button_ = addAt<Sprite>(20);
    button_->setPosition(buttonPosition);
    button_->setVisible(false);
    EnableTouch();
    scheduleEachStep(&MoreAppBTNCommon::lookForImage);
}

void MoreAppBTNCommon::lookForImage() {
    if (!state.isMoreAppShowFromService || !files::exists(state.MoreAppPath)) return;
    button_->setImage(state.MoreAppPath);
    button_->setVisible(true);
    // The picture is loaded once, and the file system is not asked again.
    unschedule(&MoreAppBTNCommon::lookForImage);
}

bool MoreAppBTNCommon::onTouchesBegan(const Touch& touch) {
    if (touch.hits(button_)) demoClass::MoreAppBTNOnClickListener(state.isMainScreen);
    return true;
}

}  // namespace mq

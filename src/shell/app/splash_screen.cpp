/*
 * Shows the splash picture, then starts the banner and promotion calls and opens the title.
 */
#include "shell/app/splash_screen.h"

#include "platform/files/settings.h"
#include "shell/toolkit/toolkit.h"

namespace mq {

SplashScreen::SplashScreen() {
    demoClass::QELPromotion_HideMoreButton();
    createSprite(this, "Splash.png", kCentre);
    add<Label>("Loading...", TextStyle{.font = kSystemFont, .size = 50, .color = kBlack}, Point{kCentre.x, 150})
        ->setOpacity(0);
    scheduleOnce(&SplashScreen::RunMyScene, 1);
}

void SplashScreen::RunMyScene() {
    demoClass::Initialize_AdmobBanner();
    demoClass::LoadQELPromotion();
    openScene(SceneId::MainScreen);
}

void SplashScreen::CheckOBB() {
    // Scheduled before the flag is checked, so the title follows whether it is set or not. The
    // flag is then cleared, so one mounting is noted once.
    scheduleOnce(&SplashScreen::RunMyScene, 0.5f);
    if (!settings::getBool("isObbLoaded")) return;
    settings::setBool("isObbLoaded", false);
    settings::flush();
    unschedule(&SplashScreen::CheckOBB);
}

}  // namespace mq

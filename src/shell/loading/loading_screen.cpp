/*
 * Fills the gap between two scenes with a picture, blinking dots and sparkles. The constructor
 * silences the old scene and starts the timers, and `RedirectSub` then turns the code in
 * `state.WhichSubLevel` into a scene. Both timers read the shared state when they fire, so a
 * change made while the screen is up still counts.
 */
#include "shell/loading/loading_screen.h"

#include "shell/toolkit/toolkit.h"

namespace mq {
namespace {

constexpr Point kSparkles[] = {{136, 642}, {296, 652}, {582, 628}, {692, 626}, {802, 628}, {959, 686}, {974, 589},
                               {868, 501}, {982, 344}, {864, 175}, {38, 556},  {178, 721}, {313, 720}, {453, 720},
                               {589, 723}, {229, 84},  {116, 318}, {197, 535}, {197, 327}, {88, 147},  {25, 276},
                               {78, 59},   {313, 30},  {540, 15},  {804, 38},  {848, 348}, {115, 632}, {259, 450},
                               {386, 398}, {528, 417}, {716, 284}, {719, 296}, {376, 230}, {315, 150}, {727, 200},
                               {490, 472}, {382, 475}, {646, 456}, {723, 459}};

SceneId sceneFor(int code) {
    switch (code) {
        case Destination::BackSpa: return SceneId::BodyBackPartView;
        case Destination::FaceSpa:
        case Destination::FaceSpaAgain: return SceneId::FaceSpaView;
        case Destination::UnderArms: return SceneId::UnderArmsView;
        case Destination::Newspaper: return SceneId::News_Peper_view;
        case Destination::Tv: return SceneId::TV_View;
        case Destination::DressUp: return SceneId::DressupView;
        case Destination::LevelMap: return SceneId::LevelScreen;
        case Destination::GirlSelection: return SceneId::CharacterSelection;
        // Codes without a scene of their own end here, and `RedirectSub` then opens nothing.
        default: return SceneId::None;
    }
}

}  // namespace

LoadingScreen::LoadingScreen() {
    stopAllSounds();
    hidePromotion();
    state.IsInterviewReplay = false;
    useWideLayout();
    play_BG_Music(Music::LevelMap);
    createSprite(this, "Loading_BgAdroid.png", kCentre);
    textures::emptyCache();

    for (int i = 0; i < 3; ++i) {
        // The three dots stand at x 619, 639 and 659, with blink offsets of 0, 0.2 and 0.4
        // seconds.
        Sprite* dot = createSprite(this, "LoadingScreenDot.png", {619 + 20 * i, 112});
        dot->setOpacity(0);
        dot->run(blink(0.2f * i, 0.2f, 0.6f, 0.2f * i));
    }
    after(2, [] {
        // The advert comes half-way through the wait, and only on the way to the level map when
        // `IsPlayTap` is not set.
        if (state.WhichSubLevel == Destination::LevelMap && !state.IsPlayTap) demoClass::ShowFullScreenAd();
    });
    for (const Point point : kSparkles) addGlintingSparkle(this, point, random::between(1, 2));

    scheduleOnce(&LoadingScreen::RedirectSub, 4);
    listenForKeys();
    swallowTouches();
}

void LoadingScreen::RedirectSub() {
    const int code = state.WhichSubLevel;
    // The spinner code names no scene: the layer just takes itself away and uncovers what is
    // below.
    if (code == Destination::Spinner) return removeFromParent();
    // Levels 2, 4, 6 and so on raise the flag. Zero is even too, so it is ruled out separately.
    if (code == Destination::LevelMap && state.whichLevel != 0 && state.whichLevel % 2 == 0) state.IsRateUsShow = true;
    if (const SceneId scene = sceneFor(code); scene != SceneId::None) openScene(scene, 0.5f);
}

void LoadingScreen::RedirectLevel() { openScene(SceneId::LevelScreen, 1); }

}  // namespace mq

/*
 * Builds the title scene and then runs it on timers. The constructor parks the title, Play and the
 * four controls away from their final places, EntryEffect brings them in after five seconds, and
 * Start_Vocal plays the title song three seconds later. Touches go through onTouchesBegan, where
 * the first control that is hit reacts; Play ends in leaveTitle, which picks the next scene. The
 * sound settings live in the global state, so they are shared beyond this scene.
 */
#include "frontend/main_screen.h"

#include "frontend/rate_us_popup.h"
#include "frontend/stage_girls.h"
#include "frontend/title_lights.h"
#include "platform/render/clip.h"
#include "shell/app/links.h"
#include "shell/toolkit/toolkit.h"

namespace mq {
namespace {

constexpr const char* kTitleSong = "Marquelle Runway Dreams.mp3";
constexpr Point kFlashes[] = {{930, 183}, {943, 127}, {948, 94}, {55, 181}, {3, 132}};
// Repeats weight the choice: I_Happy_EB fills three of the five places, so an even pick lands on
// it 60 percent of the time.
constexpr const char* kDancerIdles[] = {"I_Happy_EB", "I_Happy", "I_Hii", "I_Happy_EB", "I_Happy_EB"};
constexpr Point kSlideIn{500, 0};

// Ties one setting in the global state to its two pictures and its volume setter, so music and
// voice share one toggle.
struct SoundSwitch {
    int GameState::*value;
    const char* onImage;
    const char* offImage;
    void (*setVolume)(float);

    const char* image() const { return state.*value == 0 ? offImage : onImage; }

    void toggle(Sprite* button) const {
        TapSound();
        BouncingJelly(button);
        // Anything but 1 becomes 1, so after a tap the setting is 0 or 1, and that number doubles
        // as the volume. It has to change before the next line, because image() reads it.
        state.*value = state.*value == 1 ? 0 : 1;
        button->setImage(image());
        setVolume(static_cast<float>(state.*value));
    }
};

constexpr SoundSwitch kMusic{&GameState::music, "Setting_MusicOn.png", "Setting_MusicOff.png", audio::setMusicVolume};
constexpr SoundSwitch kVoice{&GameState::effects, "Setting_VocalOn.png", "Setting_VocalOff.png",
                             audio::setEffectsVolume};

// The girl is fully visible two seconds after the call, one of waiting and one of fading; only
// then does the given action start.
void fadeInAfterASecond(Node* girl, Action then) {
    girl->setOpacity(0);
    girl->run(sequence(wait(1), fadeIn(1), std::move(then)));
}

void leaveTitle() {
    if (state.IsFirst && state.isshowFullAdAtLevelScreenFromService) demoClass::ShowFullScreenAd();
    openScene(state.IsFirst ? SceneId::LevelScreen : SceneId::CharacterSelection, 0.1f);
}

}  // namespace

MainScreen::MainScreen() {
    hidePromotion();
    state.IsFromMain = true;
    state.isMainScreen = true;
    addMoreAppsButton();
    state.LastLevelPoint = {-3 * state.I5_Width, 0};
    after(0.5f, [] { play_BG_Music(Music::Title); });

    createSprite(this, "MS_Bg.png", kCentre);
    addMoreGamesButton(50);
    addPosingGirl(0, {670, 210}, "Pose_1");
    addPosingGirl(1, {493, 200}, "Pose_2");
    dimmer_ = createSprite(this, "MS_Black.png", kCentre);
    dimmer_->setOpacity(0);
    secondBackdrop_ = createSprite(this, "MS_Background2.png", kCentre);
    secondBackdrop_->setOpacity(0);
    createSprite(this, "MS_Audiance.png", {504, 290});
    addTitleLights(this);
    addTitle();
    addDancingGirl();
    addControls();
    addBanner({kCanvas.width + 80, kCanvas.height - 160});

    useWideLayout();
    listenForKeys();
    EnableTouch();
    scheduleOnce(&MainScreen::ShowAd, 0.5f);
    scheduleEvery(&MainScreen::Flsh_Effect, 5);
    scheduleOnce(&MainScreen::EntryEffect, 5);
}

void MainScreen::addPosingGirl(int girlIndex, Point position, const std::string& pose) {
    const Girl& row = kGirls[girlIndex];
    Skeleton* girl = addStageGirl(this, girlIndex, position, 0.4f, 0);
    girl->setAnimation(0, row.animation("Happy"), true);
    fadeInAfterASecond(girl, wait(0));
    // The name is built now and captured by value, since pose is a reference that may be gone when
    // the timer fires. Step_1 plays once, and Step_2 is queued behind it as the loop.
    girl->after(random::between(0.5f, 1.5f), [girl, name = row.animation(pose)] {
        girl->setAnimation(0, name + "_Step_1", false);
        girl->addAnimation(0, name + "_Step_2", true);
    });
}

void MainScreen::addTitle() {
    title_ = createSprite(this, "MS_Title_Android.png", {700, 1063});
    title_->setOpacity(kPressedOpacity);  // Until the song has been sung.
    title_->run(forever(scaleTo(0.5f, 0.9f), scaleTo(0.5f, 1), wait(4)));

    // The height is where the title comes to rest: it is created at 1063 and EntryEffect moves it
    // down by 500. The shine crosses to x 1250 in ten seconds, jumps back and rests for ten.
    constexpr Point kShineStart{-50, 563};
    auto* clip = addAt<Clip>(1000, 0.1f);
    clip->setStencil(title_);
    createSprite(clip, "MS_Title_Shine.png", kShineStart)
        ->run(forever(moveBy(10, {1300, 0}), place(kShineStart), wait(10)));

    playRays_ = createSprite(this, "MS_ButtonPlayRaysEffect.png", {727, 300});
    playRays_->setScale(0);
    playRays_->run(spin(15));
    play_ = createSprite(this, "MS_ButtonPlay.png", {1231, 303});
    play_->run(bounceEvery(random::between(7, 8)));
}

void MainScreen::addDancingGirl() {
    dancer_ = add<Skeleton>("MS_Girl_1", Point{310, 103});
    dancer_->addAnimation(0, "I_Hii", false);
    fadeInAfterASecond(dancer_, AddAnimation::create(dancer_, "I_Hii", false));
    keepIdling(dancer_, 0, [this] { RandomAnimation(); });
}

void MainScreen::addControls() {
    const float margin = 2.5f * state.I5_Width;
    voiceSwitch_ = addControl(kVoice.image(), {70 - margin, kCanvas.height - 150}, 3);
    musicSwitch_ = addControl(kMusic.image(), {70 - margin, kCanvas.height - 260}, 4);
    rate_ = addControl("Setting_Rateus.png", {70 - margin, kCanvas.height - 370}, 4);
    privacy_ = addControl("Setting_Privacy.png", {145 - margin, 50}, 4);
}

Sprite* MainScreen::addControl(const std::string& image, Point home, float bounceFrom) {
    // Starts 500 to the left of home, so the voice switch waits at x -430 less the margin until
    // EntryEffect adds the same kSlideIn.
    Sprite* control = createSprite(this, image, home - kSlideIn);
    control->run(bounceEvery(random::between(bounceFrom, bounceFrom + 1)));
    return control;
}

void MainScreen::ShowAd() {
    demoClass::QELPromotion_ShowMoreButton();
    state.isLevelScreen = false;
    demoClass::QELPromotion_ShowHomeScreenPopup(true);
}

void MainScreen::EntryEffect() {
    const auto enter = [](Node* node, float delay, Point offset) {
        node->run(sequence(wait(delay), slideBy(0.5f, offset, kObjectEntry)));
    };
    enter(voiceSwitch_, 0.04f, kSlideIn);
    enter(musicSwitch_, 0.08f, kSlideIn);
    enter(rate_, 0.16f, kSlideIn);
    enter(privacy_, 0.2f, kSlideIn);
    // Play comes from the other side: 1231 less 500 leaves it at 731, close to the centre of the
    // rays at 727.
    enter(play_, 0.6f, -kSlideIn);
    enter(title_, 2, {0, -500});
    playRays_->run(sequence(wait(2), scaleTo(0.5f, 1)));
    scheduleOnce(&MainScreen::Start_Vocal, 3);
    dimmer_->run(sequence(wait(4), fadeTo(0.5f, 100)));
    secondBackdrop_->run(sequence(wait(4), fadeIn(1)));
}

void MainScreen::Start_Vocal() {
    audio::playEffect(kTitleSong);
    title_->run(sequence(wait(demoClass::GetSoundDuration(kTitleSong)), fadeTo(0, kReadyOpacity)));
}

void MainScreen::RandomAnimation() { dancer_->addAnimation(0, random::pick(kDancerIdles), false); }

void MainScreen::Flsh_Effect() {
    // Each flash removes itself at the end of its sequence; otherwise the five-second timer would
    // pile up sprites for as long as the scene lasts.
    createSprite(this, "flash_Light.png", random::pick(kFlashes), 15)
        ->run(sequence(wait(random::between(0.2f, 0.3f)), scaleTo(0.2f, 1.1f), playSound("camera click.mp3"),
                       wait(0.2f), removeSelf()));
}

bool MainScreen::onTouchesBegan(const Touch& touch) {
    // An open popup carries this tag, and while it is a child of the scene the touch is left alone
    // here.
    if (childByTag(kModalPopupTag)) return false;
    // The banner check does not end the method, so the same touch still goes through the chain
    // below.
    openBannerLinkIfHit(touch);
    if (touch.hits(play_)) {
        pressPlay();
    } else if (touch.hits(musicSwitch_)) {
        kMusic.toggle(musicSwitch_);
    } else if (pressMoreGames(touch)) {
        return true;
    } else if (touch.hits(voiceSwitch_)) {
        kVoice.toggle(voiceSwitch_);
    } else if (pressLatched(touch, privacy_)) {
        pressPrivacy();
    } else if (pressLatched(touch, rate_)) {
        pressRate();
    } else if (pressLatched(touch, title_)) {
        BouncingJelly(title_);
        scheduleOnce(&MainScreen::Start_Vocal, 0.1f);
    }
    return true;
}

void MainScreen::pressPlay() {
    audio::playEffect("play button.mp3");
    play_->run(sequence(scaleTo(0.2f, 1.3f, 0.8f), scaleTo(0.2f, 0.91f, 1.1f), scaleTo(0.2f, 1)));
    // Leaving takes 1.2 seconds, and with touch still on a second tap could schedule leaveTitle
    // again.
    DisableTouch();
    audio::playEffect("ToolApplyParticle.mp3");
    addAt<Particles>(10000, "ToolApplyParticle.plist", play_->position());
    demoClass::QELPromotion_HideMoreButton();
    DisableKeyBack();
    demoClass::QELPromotion_ShowHomeScreenPopup(false);
    state.IsPlayTap = true;
    after(1.2f, leaveTitle);
}

void MainScreen::pressPrivacy() {
    privacy_->run(sequence(wait(0.6f), fadeTo(0, kReadyOpacity)));
    TapSound();
    BouncingJelly(privacy_);
    after(0.5f, [] { openLink(Link::PrivacyPolicy); });
}

void MainScreen::pressRate() {
    TapSound();
    BouncingJelly(rate_);
    demoClass::QELPromotion_HideMoreButton();
    after(0.5f, [this] {
        // Restored only as the popup opens, whose tag then makes onTouchesBegan turn touches down.
        rate_->setOpacity(kReadyOpacity);
        addAt<RateUsLevel>(2000);
    });
}

void MainScreen::onKeyReleased(Key key) {
    if (key == Key::Back) demoClass::getInstance();
}

}  // namespace mq

/*
 * Puts five girls on a stage, keeps them idling and records in `state` which one is tapped. The
 * constructor builds the scene, and a callback for each girl queues further idle routines. A touch
 * either goes home or chooses one girl. Both silence the welcome, switch off touch and the back
 * key so that no second way out can start, and open the next scene after a delay.
 */
#include "frontend/character_selection.h"

#include <algorithm>

#include "frontend/selection_lights.h"
#include "frontend/stage_girls.h"
#include "shell/toolkit/toolkit.h"

namespace mq {
namespace {

struct Candidate {
    Point position;
    const char* praise;
};

// In the order of girl numbers, not of places: from left to right stand girls 5, 2, 3, 1 and 4.
constexpr PerGirl<Candidate> kCandidates{{
    {{710, 130}, "Delightful choice.mp3"},
    {{320, 130}, "Dazzling Choice.mp3"},
    {{515, 130}, "Fascinating Choice.mp3"},
    {{905, 130}, "Beautiful Choice.mp3"},
    {{125, 130}, "Great Choice.mp3"},
}};
// An index, not a girl number: entry 2 has x 515, the middle one of the five positions.
constexpr int kMiddleGirl = 2;

}  // namespace

CharacterSelection::CharacterSelection() {
    hidePromotion();
    state.IsFromMain = true;
    state.isMainScreen = true;
    play_BG_Music(Music::GirlSelection);

    // Made before `createCharacter`, which shows the hint.
    hint_ = addAt<HintAnimation>(100);
    createSprite(this, "CharacterSelectionBG.jpg", kCentre);
    home_ = createSprite(this, "Setting_Home.png", {60 - 2.5f * state.I5_Width, kCanvas.height - 60}, 100);
    createSprite(this, "BackgroundFrame1.png", {520, 519})
        ->run(frameLoop(numbered("BackgroundFrame%d.png", 1, 3), 0.1f));
    addFloorDots(this);
    createLights();
    createCharacter();

    scheduleOnce(&CharacterSelection::EntryVocal, 1);
    useWideLayout();
    listenForKeys();
    EnableTouch();
}

void CharacterSelection::createLights() { addSelectionLights(this); }

void CharacterSelection::createCharacter() {
    for (int i = 0; i < kGirlCount; ++i) {
        girls_[i] = addStageGirl(this, i, kCandidates[i].position, 0.5f, 10);
        girls_[i]->addAnimation(0, getAnimationName("Happy", i + 1), false);
        keepIdling(girls_[i], 0, [this, i] { IdleAnimation(i); });
        // Never drawn. It narrows the area for taps, since a touch must hit both this and the
        // girl.
        tapAreas_[i] = createSprite(this, "CharacterselectionDummy.png", kCandidates[i].position + Point{0, 280});
        tapAreas_[i]->setVisible(false);
    }
    createSprite(this, "CSDropShadowAll.png", {509, 90}, 9);
    hint_->ShowTapHintHand(tapAreas_[kMiddleGirl]->position(), 0, 2);
}

void CharacterSelection::EntryVocal() { entryVoice_ = audio::playEffect("Select a girl and perform her amazing.mp3"); }

void CharacterSelection::silenceEntryVoice() {
    // Needed besides the stop: within the first second the voice has not begun yet and would speak
    // after the tap.
    unschedule(&CharacterSelection::EntryVocal);
    audio::stopEffect(entryVoice_);
}

void CharacterSelection::IdleAnimation(int index) {
    static const std::vector<const char*> kRoutines[] = {{"Happy", "Idle", "Idle_EB"}, {"Idle_EB"}, {"Idle"}};
    for (const char* base : random::pick(kRoutines))
        girls_[index]->addAnimation(0, getAnimationName(base, index + 1), false);
}

bool CharacterSelection::onTouchesBegan(const Touch& touch) {
    if (touch.hits(home_)) {
        goHome();
        return false;
    }
    for (int i = 0; i < kGirlCount; ++i) {
        if (!touch.hits(girls_[i]) || !touch.hits(tapAreas_[i])) continue;
        choose(i);
        break;
    }
    return true;
}

void CharacterSelection::goHome() {
    silenceEntryVoice();
    stopActions();
    TapButtonSound();
    TapEffectCommon(home_);
    DisableTouch();
    DisableKeyBack();
    after(1.2f, [] { openScene(SceneId::MainScreen, 1); });
}

void CharacterSelection::choose(int index) {
    silenceEntryVoice();
    hint_->HideHint();
    state.IsFirst = true;
    state.WhichCharacter = index + 1;
    TapSound();
    DisableTouch();
    scheduleOnce(&CharacterSelection::Appriciation, 0.1f);
    playSparkleSound();
    addAt<Particles>(10000, "ToolApplyParticle.plist", tapAreas_[index]->position());
    // On track 1, so that the idle queue on track 0 need not be cleared.
    girls_[index]->setAnimation(1, kGirls[index].animation("Hii"), false);
    DisableKeyBack();
    after(4, [] { openScene(SceneId::LevelScreen, 1); });
}

void CharacterSelection::Appriciation() { audio::playEffect(chosen(kCandidates).praise); }

std::string CharacterSelection::getAnimationName(const std::string& base, int girl) {
    return girl >= 1 && girl <= kGirlCount ? kGirls[girl - 1].animation(base) : "";
}

// Drawing from the part of the range that lies on the floor is the same as drawing again until a value does, but it
// also ends when none can.
float CharacterSelection::getFloorLightPOS(int direction, Point range) {
    // The largest float below the floor height, so that even a draw of the upper end stays under
    // it. Unless capped, a range of {100, 300} is drawn from 100 to 250 for direction 1 and from
    // 100 to 350 otherwise.
    const float ceiling = std::nextafter(kFloorHeight, 0.0f);
    return random::between(std::min(range.x, ceiling), std::min(range.y + (direction == 1 ? -50 : 50), ceiling));
}

}  // namespace mq

/*
 * Plays a short scripted scene in which the girl reads, dreams and moves on to the computer.
 * StartView() makes the speech bubble and schedules Step_2(), which times the bubble's entry by
 * the lengths of her animations. When the bubble is in place, showDream() opens the cloud and
 * Step_3() types and speaks the line. Next is opened by the callback given to the speech, and
 * pressNext() then uses step_ to tell where to go.
 */
#include "story/reading_magazine.h"

#include "shell/dialogue/speech.h"
#include "shell/toolkit/toolkit.h"

namespace mq::story {
namespace {

constexpr PerGirl<const char*> kSkeletons{"Reading_Magzin_African_Girl", "Reading_Magzin_Chaina_Girl",
                                          "Reading_Magzin_Indian_Girl", "Reading_Magzin_Russian_Girl",
                                          "Reading_Magzin_UK_Girl"};

constexpr const char* kLampOn = "RMV_Light_On.png";
constexpr const char* kLampOff = "RMV_Light_Off.png";
constexpr float kBubbleTravel = 1024;
constexpr float kTypingDelay = 0.23f;

}  // namespace

ReadingMagazine::ReadingMagazine() {
    play_BG_Music(Music::Reading);
    useWideLayout();
    add<Sprite>("RMV_BG.png", kCentre);
    addHomeButton({60 - 2.5f * state.I5_Width, 708}, 100);

    girl_ = addAt<Skeleton>(1, chosen(kSkeletons));
    girl_->setAnimation(0, "Idle", false);
    keepIdling(girl_, 0, {"Idle", "Idle_EB"});
    lamp_ = add<Sprite>(kLampOn, Point{45, 311});

    cloud_ = createSprite(this, "RMThinkPopup.png", {538, 466}, 2);
    // Anchored at its corner, the cloud grows out of that point instead of its middle.
    cloud_->setAnchor({0, 0});
    cloud_->setScale(0);
    createSprite(cloud_, getFormatedString("RMThinkPopup%d.png", state.WhichCharacter), {200, 152}, 2);

    addStoryPanel()->Show_Text();
}

// The bubble has to exist before Step_2(), which turns touch on: onTouchesBegan() uses next_, and
// that is null until createPopup() has run.
void ReadingMagazine::StartView() {
    createPopup();
    scheduleOnce(&ReadingMagazine::Step_2, 0.1f);
}

void ReadingMagazine::createPopup() {
    // The bubble waits one travel to the left, at 527 - 1024 = -497, and the slide in Step_2()
    // brings it to 527.
    bubble_ = createSprite(this, bubbleImage(Speaker::Girl), {527 - kBubbleTravel, 190}, 50);
    subtitle_ = bubble_->add<Label>(" ", subtitleStyle(35, {340, 100}), Point{340, 85});
    next_ = bubble_->addAt<NextButton>(1, Point{459, 175});
    next_->setScale(0);
}

void ReadingMagazine::Step_1() {
    step_ = Step::Bored;
    think("I am bored at home. There's nothing to do in here. Let's read this magazine.",
          numbered("Girls, the Pajama Party is about to get over now_%d.mp3", 1, 2));
}

void ReadingMagazine::Step_2() {
    EnableTouch();
    step_ = Step::Reading;
    keepIdling(girl_, 0, {"Think", "Think_EB"});
    PlayVocal("magazine take.mp3");
    girl_->setAnimation(0, "Idle_to_Reading", false);
    girl_->addAnimation(0, "Reading", false);
    girl_->addAnimation(0, "Reading_to_Think", false);

    // Reading_to_Think is left out of the sum, so the bubble comes while she is lowering the
    // magazine. If the first two animations took 1 s and 3 s, the callback would run at 4.5 s, the
    // bubble would move from 4.6 s to 4.8 s, and the dream would start then.
    const float reading = GetAnimationDuration(girl_, "Idle_to_Reading") + GetAnimationDuration(girl_, "Reading");
    after(reading + 0.5f, [this] {
        audio::playEffect(kPanelEntry.file);
        bubble_->run(sequence(wait(0.1f), slideBy(0.2f, {kBubbleTravel, 0}), call([this] { showDream(); })));
    });
}

void ReadingMagazine::showDream() {
    audio::playEffect("thinking bubble.mp3");
    cloud_->run(scaleTo(0.2f, 1));
    Step_3();
}

void ReadingMagazine::Step_3() {
    step_ = Step::Dreaming;
    think(
        "Wow! To become a marquelle is a great thing. When I was a little girl I always dream to be a supermodel. "
        "I think I should give it a try.",
        {"Wow To become a marquelle.mp3", "When I was a little girl I a.mp3"});
}

void ReadingMagazine::think(const std::string& text, const std::vector<std::string>& clips) {
    // The callback hangs on the clips and not on the typing, so the speech decides when Next
    // opens.
    typeText(subtitle_, text, speakInTurn(this, clips, [this] { next_->open(); }), kTypingDelay);
}

void ReadingMagazine::HideTextPopup() {
    bubble_->stopActions();
    audio::playEffect(kPanelEntry.file);
    bubble_->run(sequence(wait(0.1f), slideBy(1, {-kBubbleTravel, 0})));
}

void ReadingMagazine::pressNext() {
    // A second press would schedule the exit twice, so touch goes off at once.
    DisableTouch();
    TapButtonSound();
    BouncingJelly(next_);
    scheduleOnce(&ReadingMagazine::HideTextPopup, 0.1f);
    // The bubble is gone after 0.1 + 0.1 + 1 = 1.2 s, so it has left before Step_2() starts at 1.5
    // s and turns touch on again.
    if (step_ == Step::Bored) return scheduleOnce(&ReadingMagazine::Step_2, 1.5f);

    girl_->setAnimation(0, "Think_to_Reading", false);
    // This one loops, so that she keeps reading until the scene changes after 2.5 s.
    girl_->addAnimation(0, "Reading", true);
    PlayVocal("object exit.mp3");
    cloud_->run(scaleTo(0.2f, 0));
    after(2.5f, [] { openScene(SceneId::ComputerView, 1); });
}

void ReadingMagazine::switchLamp() {
    TapSound();
    // lampOn_ starts as true to match the kLampOn picture that the constructor gives the lamp.
    lampOn_ = !lampOn_;
    lamp_->setImage(lampOn_ ? kLampOn : kLampOff);
}

bool ReadingMagazine::onTouchesBegan(const Touch& touch) {
    if (pressHome(touch)) return false;
    if (touch.hits(lamp_)) {
        switchLamp();
    } else if (touch.hits(next_)) {
        pressNext();
    }
    return true;
}

}  // namespace mq::story

/*
 * Plays a phone call as a fixed list of spoken lines, with the girl in the room and James in a
 * bubble. ViewStart leads through Step2, which brings in the bubble and the text panel, to Step3,
 * which plays the line at line_. After that each press of the next button moves line_ on and runs
 * Step3 again. The last line goes to hangUp instead, which clears the screen and opens the
 * interview.
 */
#include "story/calling_view.h"

#include "platform/render/clip.h"
#include "shell/dialogue/speech.h"
#include "shell/overlays/particle_setup.h"
#include "shell/toolkit/toolkit.h"
#include "story/spoken_line.h"

namespace mq::story {
namespace {

constexpr PerGirl<const char*> kSkeletons{"African_Phone", "China_Phone", "Indian_Phone", "Russian_Phone", "UK_Phone"};

// Step3 plays these in order, and whichever stands last ends the call, so a line added at the end
// becomes the farewell.
constexpr SpokenLine kLines[] = {
    {Speaker::James, "CV_VoiceOver_0_%s.mp3", "Am I talking with Miss %s?"},
    {Speaker::Girl, "CV_VoiceOver_1.mp3", "Yes. Who are you?"},
    {Speaker::James, "CV_VoiceOver_2.mp3", "I am Mr James. The organizer of the fashion event to which you applied."},
    {Speaker::Girl, "CV_VoiceOver_3.mp3", "Oh..Hi Mr James. I was expecting your response."},
    {Speaker::James, "CV_VoiceOver_4.mp3", "Yes. And you're selected for the interview."},
    {Speaker::Girl, "CV_VoiceOver_5.mp3", "Great. Thank you so much. Please do send me the location and timing."},
    {Speaker::James, "CV_VoiceOver_6.mp3", "Sure and don't forget to bring your portfolio."},
    {Speaker::Girl, "CV_VoiceOver_7.mp3", "Definitely Mr James. "},
    {Speaker::James, "CV_VoiceOver_8.mp3", "Okay then see you in the interview. Bye."},
    {Speaker::Girl, "CV_VoiceOver_9.mp3", "Sure. B'bye."},
};

constexpr const char* kCallBubble = "CallThinkingPopup.png";
/// From the start of a line to its voice and its first letter.
constexpr float kVoiceDelay = 0.1f;

const char* ManagerRandomAnimLip() {
    // Phone_Lipsing_1 fills two of the four places, so an even pick lands on it half the time.
    return random::pick(std::array{"Phone_Lipsing_1", "Phone_Lipsing_2", "Phone_Lipsing_3", "Phone_Lipsing_1"});
}

const char* GirlGetRandomAnimLip() {
    return random::pick(std::array{"Lipsing_1", "Lipsing_2", "Lipsing_3", "Lipsing_2"});
}

}  // namespace

CallingView::CallingView() {
    play_BG_Music(Music::Call);
    addAt<ParticleSetup>(1000);
    useWideLayout();
    add<Sprite>("CallBackground.jpg", kCentre);
    addCaller();

    girl_ = add<Skeleton>(chosen(kSkeletons), Point{524, -3});
    girl_->setAnimation(0, "Idle_EB", false);
    girl_->addAnimation(0, "Idle_EB", true);
    keepIdling(girl_, 0, {"Idle", "Idle_EB"});

    dialogue_ = add<DialoguePanel>(0.f);
    addHomeButton({60 - sideOffset(), 708}, 0);
    addStoryPanel();
    ViewStart();
}

void CallingView::addCaller() {
    callBubble_ = add<Sprite>(kCallBubble, Point{585, 590});
    callBubble_->setAnchor({0, 0});
    // At scale 0 the bubble hides James too, since he is its descendant, and he grows with it. The
    // clip takes the bubble's own picture as its stencil, so he shows only within that shape.
    callBubble_->setScale(0);
    auto* window = callBubble_->addAt<Clip>(1000, 0.1f);
    window->setStencil(createSprite(callBubble_, kCallBubble, {117, 80}, -1));

    james_ = window->addAt<Skeleton>(100, "InterviewerCall", Point{663, -374});
    james_->setAnimation(0, "Idle_Phone", false);
    keepIdling(james_, 0, {"Idle_Phone", "Idle_EB_Phone"});
}

void CallingView::ViewStart() {
    EnableTouch();
    scheduleOnce(&CallingView::Step2, 1);
}

void CallingView::Step1() {
    constexpr float kSeconds = 7;
    lipSync(girl_, GirlGetRandomAnimLip(), kSeconds, "Idle");
    dialogue_->textChange(
        "It's been so many days. But, there's no response from the organizer. Maybe I should apply to another "
        "organizer.",
        kSeconds, kVoiceDelay);
    scheduleOnce(&CallingView::Step2, kSeconds);
}

// The bubble waits 2 seconds and grows for 1, so it reaches full size at 3, just when the first
// line starts.
void CallingView::Step2() {
    scheduleOnce(&CallingView::Step3, 3);
    dialogue_->scheduleOnce(&SlidingPanel::PanelEntry, 0.5f);
    callBubble_->run(
        sequence(wait(2), SoundAction::create("thinking bubble.mp3", 1, 0), eased(Ease::BackInOut, scaleTo(1, 1))));
}

// The length of the voice clip sets the pace: the lips move 0.2 seconds longer than it, and the
// next button opens 0.4 after it. That button is the only way on, so a line cannot be skipped
// while it is spoken.
void CallingView::Step3() {
    const SpokenLine& line = kLines[line_];
    const float seconds = speakAfter(this, kVoiceDelay, line.clip());
    if (line.speaker == Speaker::James) {
        lipSync(james_, ManagerRandomAnimLip(), seconds + 0.2f, "Idle_Phone");
    } else {
        lipSync(girl_, GirlGetRandomAnimLip(), seconds + 0.2f, "Idle");
    }
    dialogue_->showSpeaker(line.speaker);
    dialogue_->textChange(line.text(), seconds, kVoiceDelay);

    if (line_ + 1 == std::size(kLines)) return hangUp(seconds);
    dialogue_->next()->openAfter(seconds + 0.4f);
}

// Shuts the next button, which keeps line_ from running past the list. The bubble waits for the
// voice, but the panel's exit and the change of scene are fixed at 3 and 5 seconds from the start
// of the last line. With a clip of 2 seconds, the bubble shrinks from 2.4 to 3.4.
void CallingView::hangUp(float lastLineSeconds) {
    dialogue_->next()->shut();
    callBubble_->run(sequence(wait(lastLineSeconds + 0.4f), together(eased(Ease::BackInOut, scaleTo(1, 0)),
                                                                     SoundAction::create("object exit.mp3", 1, 0))));
    dialogue_->scheduleOnce(&SlidingPanel::PanelExit, 3);
    scheduleOnce(&CallingView::CompletePhase, 5);
}

void CallingView::CompletePhase() { openScene(SceneId::InterViewQueAns, 1); }

// An open popup blocks everything here, so the call cannot be moved on behind it. The home button
// is tried only when the next button was not pressed.
bool CallingView::onTouchesBegan(const Touch& touch) {
    if (childByTag(kModalPopupTag)) return false;
    if (dialogue_->next()->press(touch)) {
        ++line_;
        scheduleOnce(&CallingView::Step3, 0.1f);
    } else {
        pressHome(touch);
    }
    return true;
}

}  // namespace mq::story

/*
 * Plays a scripted scene as a chain of timed steps, where each step starts its effects and
 * schedules the next. Thoughts go through think, whose returned speaking time sets the wait before
 * the following step. The chain pauses once the letter is complete: skipTyping and the timer in
 * PrintMail both lead to offerSend, and a tap on Send carries on to sendMail and the closing
 * steps. The bubble, mailbox, Send, research pictures and Skip are created up front, unseen at
 * zero scale or opacity, and revealed when their step comes.
 */
#include "story/computer_view.h"

#include "shell/dialogue/dialogue_panel.h"
#include "shell/dialogue/speech.h"
#include "shell/toolkit/toolkit.h"

namespace mq::story {
namespace {

constexpr Point kScreen{673, 559};
constexpr int kScreenZ = 4;
// Typing time of the letter. PrintMail also waits this long before it offers Send, so both have to
// use the same value.
constexpr float kLetterSeconds = 5;
constexpr const char* kBubbleOpens = "thinking bubble.mp3";
constexpr const char* kBubbleCloses = "object exit.mp3";

/// One skeleton holds all five girls. A girl's slots have her word in their names, or are listed in full.
struct GirlSlots {
    // Empty when names does the work. setShown then leaves out the substring call, as an empty
    // string is part of every slot name.
    std::string_view word;
    std::vector<std::string_view> names;
};

// R_Hand_2 and R_Hand_3 do not contain "indian", so that word could not catch all three slots. The
// third entry therefore lists them in full.
const PerGirl<GirlSlots> kGirlSlots{
    {{"African"}, {"Chaina"}, {"", {"indian", "R_Hand_2", "R_Hand_3"}}, {"Russian"}, {"UK"}}};

void setShown(Skeleton* skeleton, const GirlSlots& slots, bool shown) {
    if (!slots.word.empty()) shown ? ShowSlotSubStr(skeleton, slots.word) : HideSlotSubStr(skeleton, slots.word);
    for (std::string_view name : slots.names) (shown ? ShowSlot : HideSlot)(skeleton, name);
}

std::string applicationLetter() {
    // Spaces push the two closing lines to the right. The count suits the label's font and width,
    // so it needs another look if either changes.
    const std::string toTheRight(84, ' ');
    return getFormatedString(
        "Dear Mr James,\n\n"
        "     I'm writing to apply for the Fashion Model position with your agency. My versatility lends itself well "
        "to various modelling needs. I am a high-energy model who strives to maintain a positive attitude and "
        "freshness throughout long shoots which I believe is an asset to anyone in this industry. I possess a unique "
        "look that stands out from the crowd but I can adapt to various moods and styles.\n\n"
        "     I'm confident I can meet your needs on this campaign and that I can deliver the dramatic look you're "
        "after. Please don't hesitate to reach out to me by phone or email and I thank you for your time.\n\n"
        "%sWarmly,\n%s%s.",
        toTheRight, toTheRight, chosen(kGirls).name);
}

}  // namespace

ComputerView::ComputerView() {
    useWideLayout(2.5f * state.I5_Width);
    particles_ = addAt<ParticleSetup>(100);
    hint_ = addAt<HintAnimation>(100);
    add<Sprite>("CMP_BG.jpg", kCentre);
    // Skip stops the layer's actions, and must not take a pending exit popup with them.
    addHomeButton({60 - sideOffset(), 708}, 100, {.waitsByItself = true});
    addSteam();
    addGirl();
    addScreen();

    bubble_ = createSprite(this, "ComputerViewThinkingPopup.png", {454, 398}, 5);
    bubble_->setAnchor({1, 0});
    bubble_->setScale(0);
    subtitle_ = bubble_->addAt<Label>(4, " ", subtitleStyle(35, {350, 170}), Point{218, 160});

    skip_ = add<Sprite>("Img_Skip.png", Point{954 + sideOffset(), 698});
    skip_->setOpacity(0);
    addStoryPanel();
    ViewStart();
}

void ComputerView::addSteam() {
    for (const float delay : {0.f, 0.5f, 1.f}) {
        add<Sprite>("SteamFrame1.png", Point{879, 320})
            ->run(sequence(wait(delay), frameLoop(numbered("SteamFrame%d.png", 1, 18), 0.1f)));
    }
}

void ComputerView::addGirl() {
    girl_ = addAt<Skeleton>(3, "Computer_view");
    girl_->setAnimation(0, "Idle", false);
    // All girls are hidden before the chosen one is shown, so the result does not depend on what
    // the skeleton shows at first, or on a slot that matches two entries.
    for (const GirlSlots& slots : kGirlSlots) setShown(girl_, slots, false);
    setShown(girl_, chosen(kGirlSlots), true);
    restHands();
}

void ComputerView::addScreen() {
    createSprite(this, "CV_CompuerBg.png", kScreen, kScreenZ);
    mailbox_ = createSprite(this, "CV_VeyraPF_MailBox.png", {670, 570}, kScreenZ);
    mailbox_->setScale(0);
    letter_ = addAt<Label>(kScreenZ, " ", subtitleStyle(35, {290, 140}, kBlack), Point{669, 574});
    letter_->setRotation(15);
    send_ = createSprite(this, "CV_VeyraPF_Send.png", {643, 472}, kScreenZ);
    send_->setScale(0);

    // The frames run up and back down, 0 1 2 1 0, and already loop while the sprite is
    // transparent. Step2 only has to fade it in.
    research_ = createSprite(this, "CV_VeyraPF_0.png", kScreen, kScreenZ);
    research_->setOpacity(0);
    research_->run(frameLoop(
        {"CV_VeyraPF_0.png", "CV_VeyraPF_1.png", "CV_VeyraPF_2.png", "CV_VeyraPF_1.png", "CV_VeyraPF_0.png"}, 1));
}

void ComputerView::ViewStart() {
    EnableTouch();
    scheduleOnce(&ComputerView::Step1, 1);
}

void ComputerView::Step1() {
    // The bubble is fully open at 0.5 + 0.5 = 1 s, just as the first thought begins.
    popBubble(0.5f, 1, kBubbleOpens);
    scheduleOnce(&ComputerView::GirlThinkingPortFolio, 1);
}

void ComputerView::GirlThinkingPortFolio() {
    const float seconds = think(
        "Now I need to make research that how to be a supermodel and then a marquelle. Let me search it out in on "
        "the web.",
        {"Now I need to make rese.mp3", "Let me search it out in.mp3"});
    scheduleOnce(&ComputerView::Step2, seconds);
}

void ComputerView::Step2() {
    popBubble(0.3f, 0, kBubbleCloses);
    research_->run(fadeIn(0.8f));
    scheduleOnce(&ComputerView::Step3, 5);
}

void ComputerView::Step3() {
    popBubble(0, 1, kBubbleOpens);
    // Ends the frame loop but leaves the current picture on view until Step4 fades it out.
    research_->stopActions();
    const float seconds = think(
        "Alright, now I know how to become a supermodel. I need to make an attractive portfolio. But first, let me "
        "apply for a fashion show event. I will mail the organizer of this fashion show event.",
        {"Alright now I know how .mp3", "But first let me apply for.mp3"});
    scheduleOnce(&ComputerView::Step4, seconds);
}

void ComputerView::Step4() {
    // The pieces change over in turn: the research picture is gone at 0.5 s, the mailbox pops up
    // from 0.8 to 0.9 s, the bubble has closed at 1.3 s, and the typing starts at 2.5 s.
    research_->run(fadeOut(0.5f));
    mailbox_->run(sequence(wait(0.8f), scaleTo(0.1f, 1)));
    popBubble(0.8f, 0, kBubbleCloses);
    scheduleOnce(&ComputerView::PrintMail, 2.5f);
}

void ComputerView::PrintMail() {
    typeText(letter_, applicationLetter(), kLetterSeconds, 0.5f);
    skip_->setOpacity(kReadyOpacity);
    girl_->setTimeScale(2.5f);
    keepIdling(girl_, 0, std::vector<std::string>{"Typing_1", "Typing_2"});
    // The sound repeats, so its id is kept for offerSend to stop it. Both ways out of the typing
    // have to pass through there.
    typingSound_ = audio::playEffect("keyboard typing.mp3", true);
    after(kLetterSeconds, [this] {
        girl_->setAnimation(0, "Idle", false);
        // The letter is complete, so Skip is moved away: a tap on it now would run offerSend
        // again.
        skip_->setPosition(kParked);
        offerSend();
    });
}

void ComputerView::skipTyping() {
    TapButtonSound();
    skip_->setOpacity(kDisabledOpacity);
    BouncingJelly(skip_);
    // Cancels the wait begun in PrintMail, which would otherwise call offerSend a second time.
    stopActions();
    // The typing has to stop before the whole text is set, or it would go on overwriting it.
    letter_->stopActions();
    letter_->setText(applicationLetter());
    offerSend();
}

void ComputerView::offerSend() {
    restHands();
    audio::stopEffect(typingSound_);
    ScaleInOutEffect(send_);
    hint_->ShowTapHintHand(send_->position(), 0, 1);
}

void ComputerView::sendMail() {
    hint_->HideHint();
    // Ends the pulse from offerSend first, so that it does not compete with the bounce for the
    // button's scale.
    send_->stopActions();
    TapButtonSound();
    BouncingJelly(send_);
    send_->setScale(1);

    createSprite(this, "CompV_MailSendTransparent.png", kScreen, kScreenZ + 1);
    createSprite(this, "CompV_MailSend0.png", kScreen, kScreenZ + 1)
        ->run(sequence(animate(numbered("CompV_MailSend%d.png", 0, 33), 0.1f), scaleTo(0, 0)));
    run(sequence(wait(1), playSound("mail send.mp3")));
    // Leaves time for the sending frames, a little over three seconds at 0.1 s each, and for the
    // sound that starts after one second.
    scheduleOnce(&ComputerView::Step6, 8);
}

void ComputerView::Step5() {
    popBubble(0, 1, "object entry.mp3");
    const float seconds = think("I hope this organizer will approve my application and call me for the interview.",
                                {"I hope this organizer will appro.mp3"});
    scheduleOnce(&ComputerView::Step6, seconds + 1);
}

void ComputerView::Step6() {
    bubble_->run(scaleTo(0.5f, 0));
    scheduleOnce(&ComputerView::CompletePhase, 0.5f);
}

void ComputerView::CompletePhase() {
    particles_->ResetParticle(true, {kCanvas.width, 100}, 0.5f);
    closeLevelAfter(2.5f);
}

// A scale of 1 opens the bubble and 0 closes it. The sound waits out the same delay, so it starts
// with the movement.
void ComputerView::popBubble(float delay, float scale, const char* sound) {
    bubble_->run(sequence(wait(delay), together(scaleTo(0.5f, scale), SoundAction::create(sound, 0.5f, 0))));
}

float ComputerView::think(const std::string& text, const std::vector<std::string>& clips) {
    // The length of the clips also sets the pace of the typing, so voice and text keep together
    // whatever the recordings last.
    const float seconds = speakInTurn(this, clips);
    ChangeTextGirlThinking(text, seconds);
    return seconds;
}

void ComputerView::ChangeTextGirlThinking(const std::string& text, float seconds) {
    // An earlier thought may still be typing, and would mix into the new one.
    subtitle_->stopActions();
    subtitle_->setText(" ");
    typeText(subtitle_, text, seconds, 0.2f);
}

// Undoes the 2.5 times speed and the typing animations of PrintMail. addGirl uses it too, for the
// first pose.
void ComputerView::restHands() {
    girl_->setTimeScale(1);
    keepIdling(girl_, 0, {"Idle"});
}

bool ComputerView::onTouchesBegan(const Touch& touch) {
    // The popup is tested first, so Home cannot be pressed beneath it.
    if (childByTag(kModalPopupTag) || pressHome(touch)) return false;
    if (pressLatched(touch, send_)) {
        sendMail();
    } else if (pressLatched(touch, skip_)) {
        skipTyping();
    }
    return true;
}

}  // namespace mq::story

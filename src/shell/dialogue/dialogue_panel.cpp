/*
 * Builds the speech bubble panel that slides in from the left, types its subtitle and offers a
 * Next button. The button alternates between shut and open: a press shuts it, and the owner opens
 * it again when the next line may follow.
 */
#include "shell/dialogue/dialogue_panel.h"

#include "shell/toolkit/toolkit.h"

namespace mq {

std::string bubbleImage(Speaker speaker) {
    if (speaker == Speaker::James) return "CommonTalkingJames.png";
    // The index counts from 0 and the pictures from 1, so index 0 gives
    // "ThinkingPopupCommon1.png".
    return getFormatedString("ThinkingPopupCommon%d.png", chosenGirlIndex() + 1);
}

TextStyle subtitleStyle(float fontSize, Size box, Color color) {
    return {.font = kStoryFont, .size = fontSize, .color = color, .box = box, .overflow = Overflow::Shrink};
}

NextButton::NextButton(Point position) : Sprite("POpupNextBTN.png", position) { shut(); }

void NextButton::open() {
    setOpacity(kReadyOpacity);
    ScaleInOutEffect(this);
}

void NextButton::openAfter(float seconds) {
    after(seconds, [this] { open(); });
}

void NextButton::shut() {
    // Ends the pulse and also a pending `openAfter`. The pulse can stop at any size, hence the
    // scale of 1.
    stopActions();
    setScale(1);
    setOpacity(kDisabledOpacity);
}

bool NextButton::press(const Touch& touch) {
    if (!pressLatched(touch, this)) return false;
    // Must come before the bounce, which `stopActions` would otherwise cancel.
    shut();
    TapButtonSound();
    BouncingJelly(this);
    return true;
}

SlidingPanel::SlidingPanel(float sideOffset) : travel_(kCanvas.width + sideOffset) { setX(-travel_); }

void SlidingPanel::PanelEntry() { slide(kPanelEntry.file, travel_); }

void SlidingPanel::PanelExit() { slide(kPanelExit.file, -travel_); }

void SlidingPanel::slide(const char* sound, float distance) {
    audio::playEffect(sound);
    // The move is relative, so entry and exit must alternate: entry goes from -travel_ to 0, and a
    // second one would carry on to +travel_.
    run(sequence(wait(0.1f), slideBy(1, {distance, 0})));
}

// The subtitle is a child of the bubble, so `bubble_` must stay declared before `subtitle_`.
DialoguePanel::DialoguePanel(float sideOffset)
    : SlidingPanel(sideOffset),
      bubble_(add<Sprite>(bubbleImage(Speaker::James), Point{527, 190})),
      subtitle_(bubble_->add<Label>("", subtitleStyle(30, {340, 100}), Point{340, 85})),
      next_(add<NextButton>(Point{724, 270})) {}

void DialoguePanel::showSpeaker(Speaker speaker) { bubble_->setImage(bubbleImage(speaker)); }

void DialoguePanel::textChange(const std::string& text, float seconds, float startDelay) {
    typeText(subtitle_, text, seconds, startDelay);
}

void DialoguePanel::clearSubtitle() {
    subtitle_->stopActions();
    subtitle_->setText(" ");
}

}  // namespace mq

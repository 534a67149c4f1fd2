#pragma once

#include <string>

#include "platform/render/sprite.h"
#include "platform/scene/layer.h"
#include "platform/text/label.h"

// The box in which the girl and Mr James take turns. What is said, and when, is up to each scene.
namespace mq {

enum class Speaker { James, Girl };

/// The girl's bubble is that of the girl who was chosen.
std::string bubbleImage(Speaker speaker);

/// A subtitle: the story font, from the top left of its box, shrinking to fit.
TextStyle subtitleStyle(float fontSize, Size box, Color color = kWhite);

/// Leads to the next line. It starts out waiting: dimmed, and deaf to taps.
class NextButton : public Sprite {
public:
    explicit NextButton(Point position);

    /// Lights up and pulses until it is pressed.
    void open();
    /// The delay is an action of the button, which `shut` cancels.
    void openAfter(float seconds);
    /// Back to waiting.
    void shut();
    /// Whether the touch pressed it while it was open. If so it clicks, bounces and waits again.
    bool press(const Touch& touch);
};

/// A layer that waits off the left edge. Both slides take 1.1 s.
class SlidingPanel : public Layer {
public:
    explicit SlidingPanel(float sideOffset);

    void PanelEntry();
    void PanelExit();

private:
    void slide(const char* sound, float distance);

    float travel_;
};

/// The speech bubble with its subtitle and Next button. It starts with Mr James's bubble.
class DialoguePanel : public SlidingPanel {
public:
    explicit DialoguePanel(float sideOffset);

    void showSpeaker(Speaker speaker);
    /// Types the text over `seconds`. The line before stays until the first character is due.
    void textChange(const std::string& text, float seconds, float startDelay);
    /// Blanks the subtitle, and drops what is still to be typed.
    void clearSubtitle();

    NextButton* next() const { return next_; }

private:
    Sprite* bubble_;
    Label* subtitle_;
    NextButton* next_;
};

}  // namespace mq

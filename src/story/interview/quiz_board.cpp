/*
 * Draws the question board and turns a touch into the index of an option. A round runs through
 * ShowQuestion, typeQuestion, ShowOption, takeAnswer and clear, in that order, at times set by the
 * interview. The labels and buttons live on between rounds and are only scaled to 0. awaitsAnswer_
 * opens the board to a tap once the options are up, and the first hit closes it.
 */
#include "story/interview/quiz_board.h"

#include "shell/toolkit/toolkit.h"

namespace mq::story {
namespace {

struct OptionLayout {
    Point label;  ///< On the board's picture.
    Point button;
    Point hitCorner;  ///< Of the area round the label that also takes a tap.
    float labelInDelay;
    float labelOutDelay;
};

// Labels are placed on the picture, buttons and hit areas on the board itself. With kHitSize, the
// first option's area spans x 148 to 400 and y 216 to 277.
constexpr std::array<OptionLayout, kOptionCount> kLayout{{
    {{267, 189}, {480, 250}, {148, 216}, 0.5f, 0},
    {{671, 189}, {865, 250}, {569, 216}, 0.8f, 0.3f},
    {{267, 109}, {480, 170}, {159, 133}, 1.1f, 0.5f},
    {{671, 109}, {865, 170}, {571, 136}, 1.4f, 0.7f},
}};
constexpr Size kHitSize{252, 61};
constexpr const char* kPlainButton = "QuetionAnsOptionBtn.png";

TextStyle boardStyle(float fontSize, Size box, Align align) {
    TextStyle style = subtitleStyle(fontSize, box, kBlack);
    style.align = align;
    style.valign = VAlign::Centre;
    return style;
}

Action popTo(float scale, float delay) { return sequence(wait(delay), eased(Ease::BackInOut, scaleTo(0.3f, scale))); }

}  // namespace

QuizBoard::QuizBoard(float sideOffset) : SlidingPanel(sideOffset) {
    auto* picture = add<Sprite>("InterViewQueBg.png", Point{515, 270});
    question_ = picture->add<Label>(" ", boardStyle(50, {800, 80}, Align::Left), Point{511, 293});
    for (int i = 0; i < kOptionCount; ++i) {
        // Bound by reference, so the assignments below fill options_ itself.
        auto& [label, button, mark] = options_[i];
        label = picture->add<Label>(" ", boardStyle(90, {225, 50}, Align::Centre), kLayout[i].label);
        label->setScale(0);
        button = add<Sprite>(kPlainButton, kLayout[i].button);
        button->setScale(0);
        mark = button->add<Sprite>("QuetionAnsOptionRightSign.png", button->middle());
        mark->setScale(0);
    }
}

void QuizBoard::ShowQuestion(const Question& question) {
    for (int i = 0; i < kOptionCount; ++i) options_[i].label->setText(question.options[i]);
}

void QuizBoard::typeQuestion(const Question& question, float seconds) {
    typeText(question_, question.text, seconds, 0.2f);
}

void QuizBoard::ShowOption() {
    for (int i = 0; i < kOptionCount; ++i) {
        options_[i].label->setScale(0);
        options_[i].label->run(popTo(1, kLayout[i].labelInDelay));
        options_[i].button->run(popTo(1, 0.9f + 0.1f * i));
    }
    // By now the last label is up (1.4 + 0.3 = 1.7 s), and so is the last button (1.2 + 0.3 = 1.5
    // s). Taps count from 2.2 s, when the idle loops already run and markAnswer can stop them.
    scheduleOnce(&QuizBoard::OptionButtonIdleEffect, 2);
    after(2.2f, [this] { awaitsAnswer_ = true; });
}

void QuizBoard::OptionButtonIdleEffect() {
    for (int i = 0; i < kOptionCount; ++i) {
        // The waits give each button the same period of 5 s; for i = 1 it is 0.4 + 0.4 + 1.2 + 3.
        // The buttons therefore dip in turn, 0.4 s apart, round after round.
        options_[i].button->run(
            forever(wait(0.4f * i), scaleTo(0.2f, 0.9f), scaleTo(0.2f, 1), wait(0.4f * (kOptionCount - i) + 3)));
    }
}

std::optional<int> QuizBoard::takeAnswer(const Touch& touch, int right) {
    if (!awaitsAnswer_) return std::nullopt;
    for (int i = 0; i < kOptionCount; ++i) {
        if (touch.hits(options_[i].button) || Rect{kLayout[i].hitCorner, kHitSize}.contains(touch.in(*this))) {
            awaitsAnswer_ = false;
            markAnswer(i, right);
            return i;
        }
    }
    return std::nullopt;
}

void QuizBoard::markAnswer(int chosen, int right) {
    for (const Option& option : options_) {
        option.button->stopActions();
        // The idle loop may have been stopped halfway through a dip, at a scale down to 0.9.
        option.button->setScale(1);
    }
    TapSound();
    const auto& [label, button, mark] = options_[chosen];
    BouncingJelly(label);
    if (chosen != right) {
        options_[right].button->setImage("QuetionAnsOptionBtnRight.png");
        button->run(pulse(0.9f, 1, 0.3f));
        button->setImage("QuetionAnsOptionBtnWrong.png");
    }
    BouncingJelly(button);
    mark->run(eased(Ease::BackInOut, scaleTo(0.5f, 1)));
}

void QuizBoard::clear() {
    question_->setText(" ");
    for (int i = 0; i < kOptionCount; ++i) {
        const auto& [label, button, mark] = options_[i];
        const float delay = 0.1f + 0.1f * i;
        label->setText(" ");
        label->run(popTo(0, kLayout[i].labelOutDelay));
        button->stopActions();
        // The plain picture returns only when the button has shrunk to 0, so the change is not
        // seen.
        button->run(sequence(popTo(0, delay), ImageChange::create(kPlainButton)));
        mark->run(popTo(0, delay));
    }
}

}  // namespace mq::story

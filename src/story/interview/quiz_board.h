#pragma once

#include <optional>

#include "shell/dialogue/dialogue_panel.h"
#include "story/interview/questions.h"

namespace mq::story {

/// Shows a question and its four options. It takes one answer for each showing of the options, and none in between.
class QuizBoard : public SlidingPanel {
public:
    explicit QuizBoard(float sideOffset);

    /// Gives the options their texts, which stay unseen until `ShowOption`.
    void ShowQuestion(const Question& question);
    void typeQuestion(const Question& question, float seconds);
    void ShowOption();
    /// The option that the touch chose, if the board was waiting for one. It is then marked, beside the right one.
    std::optional<int> takeAnswer(const Touch& touch, int right);
    void clear();

    Point buttonPosition(int option) const { return options_[option].button->position(); }

private:
    struct Option {
        Label* label = nullptr;
        Sprite* button = nullptr;
        Sprite* mark = nullptr;
    };

    void OptionButtonIdleEffect();
    void markAnswer(int chosen, int right);

    Label* question_ = nullptr;
    std::array<Option, kOptionCount> options_;
    bool awaitsAnswer_ = false;
};

}  // namespace mq::story

#pragma once

#include "frontend/level_scene.h"
#include "shell/dialogue/dialogue_panel.h"
#include "shell/overlays/particle_setup.h"
#include "story/interview/fail_popup.h"
#include "story/interview/quiz_board.h"
#include "story/interview/score_bar.h"

namespace mq::story {

/// Mr James interviews the girl: five lines, a quiz of ten questions and, if she passes, four more lines. A replay
/// starts at the quiz.
class InterViewQueAns : public LevelScene {
public:
    InterViewQueAns();

    void CorrectAnsTapSound();
    void WrongAnsTapSound();

    bool onTouchesBegan(const Touch& touch) override;

private:
    void addJames();
    void addGirl();
    void ViewStart();

    // The conversation.
    void Step1();
    /// Plays the current line.
    void Conversion();
    void leaveConversation();
    void startJamesTalking(float seconds);
    void CompletePhase();

    // The quiz.
    void Step2();
    void showInstruction();
    void ManagerAskQue();
    void takeAnswer(const Touch& touch);
    void GirlGivesAns();
    void HideQue();
    void Step3();
    bool CheckWinOrNot() const { return rightAnswers_ >= kPassMark; }
    void LevelFail();
    void leaveAfterFailing(FailPopup::Choice choice);

    ParticleSetup* particles_ = nullptr;
    Skeleton* james_ = nullptr;
    bool jamesTalks_ = false;
    Skeleton* girl_ = nullptr;
    DialoguePanel* dialogue_ = nullptr;
    int line_ = 0;

    QuizBoard* board_ = nullptr;
    ScoreBar* score_ = nullptr;
    FailPopup* failPopup_ = nullptr;
    int question_ = 0;
    int chosenOption_ = 0;
    int rightAnswers_ = 0;
};

}  // namespace mq::story

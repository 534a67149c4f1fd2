/*
 * Runs the interview as a chain of timed steps: lines up to kLineBeforeQuiz, then the quiz, then
 * either the remaining lines or the fail popup, depending on the score. In the conversation line_
 * is the cursor and the Next button moves it on. In the quiz question_ is the cursor, and an
 * answer leads through GirlGivesAns and HideQue to the next question. state.IsInterviewReplay
 * outlives the scene and tells a new one to start at the quiz.
 */
#include "story/interview/interview.h"

#include "shell/dialogue/speech.h"
#include "shell/toolkit/toolkit.h"
#include "story/spoken_line.h"

namespace mq::story {
namespace {

constexpr PerGirl<const char*> kSkeletons{"InterViewAfrican_Girl", "InterViewChaina_Girl", "InterViewIndian_Girl",
                                          "InterViewRussian_Girl", "InterViewUK_Girl"};

constexpr SpokenLine kLines[] = {
    {Speaker::James, "InterView_VoiceOver_0_%s.mp3", "How are you, Miss %s?"},
    {Speaker::Girl, "InterView_VoiceOver_1.mp3", "I am great. And you?"},
    {Speaker::James, "InterView_VoiceOver_2.mp3", "Never Better. So, I have seen your portfolio. It was really nice."},
    {Speaker::Girl, "InterView_VoiceOver_3.mp3", "Thank you, Mr James."},
    {Speaker::James, "InterView_VoiceOver_4.mp3", "Now let me ask you some questions related to modelling."},
    {Speaker::James, "InterView_VoiceOver_5.mp3",
     " Outstanding!! Your interview is quite impressive. You're selected for my next fashion event."},
    {Speaker::Girl, "InterView_VoiceOver_6.mp3",
     "Really!! Thank you so much, sir. I bet that you will not regret choosing me for the fashion event."},
    {Speaker::James, "InterView_VoiceOver_7.mp3", "I know I won't. See you soon. B'bye."},
    {Speaker::Girl, "InterView_VoiceOver_8.mp3", "Sure. Bye."},
};
// An index into kLines, counted from 0. It must move when lines are added or removed ahead of it,
// whereas kLastLine follows the table by itself: 9 lines give 8.
constexpr int kLineBeforeQuiz = 4;
constexpr int kLastLine = std::ssize(kLines) - 1;
constexpr int kLastQuestion = std::ssize(kQuestions) - 1;

constexpr int kPanelZ = 10;

const char* ManagerRandomAnimLip() {
    return random::pick(std::array{"Lipsing_1", "Lipsing_2", "Lipsing_3", "Lipsing_4"});
}

const char* GirlGetRandomAnimLip() {
    return random::pick(std::array{"Lipsing_1", "Lipsing_2", "Lipsing_3", "Lipsing_3"});
}

// Removing the node matters as much as hiding it: while onTouchesBegan finds the instruction by
// its tag, no touch gets past it.
Action shrinkAway() { return sequence(scaleTo(0.2f, 0), removeSelf()); }

}  // namespace

InterViewQueAns::InterViewQueAns() {
    play_BG_Music(Music::Interview);
    particles_ = addAt<ParticleSetup>(1000);
    useWideLayout();
    add<Sprite>("InterViewBg.jpg", kCentre);
    addJames();
    createSprite(this, "InterViewBgTabel.png", {355, 294}, 3)->setScale(0.37f);
    addGirl();

    dialogue_ = addAt<DialoguePanel>(kPanelZ, sideOffset());
    board_ = addAt<QuizBoard>(kPanelZ, sideOffset());
    board_->setScale(0);
    score_ = add<ScoreBar>();
    addHomeButton({60 - sideOffset(), 708}, 0, {.waitsByItself = true});
    addStoryPanel();
    scheduleOnce(&InterViewQueAns::ViewStart, 0.1f);
}

void InterViewQueAns::addJames() {
    james_ = add<Skeleton>("InterView_Manager", Point{262, 179});
    james_->setScale(-1.25f, 1.25f);
    james_->addAnimation(0, "Idle", false);
    // Reads jamesTalks_ each time a next animation is wanted, so setting the flag is enough to
    // switch him between idling and talking.
    keepIdling(james_, 0, [this] {
        const char* next = jamesTalks_ ? ManagerRandomAnimLip() : random::pick(std::array{"Idle", "Idle_EB"});
        james_->addAnimation(0, next, false);
    });
}

void InterViewQueAns::addGirl() {
    girl_ = add<Skeleton>(chosen(kSkeletons), Point{523, 232});
    girl_->addAnimation(0, "Idle_EB", false);
    keepIdling(girl_, 0, {"Idle", "Idle_EB", "Idle"});
}

void InterViewQueAns::ViewStart() {
    // A replay passes over leaveConversation, which would have moved line_ from 4 to 5. Conversion
    // needs 5 when it resumes after the quiz.
    if (state.IsInterviewReplay) line_ = kLineBeforeQuiz + 1;
    scheduleOnce(state.IsInterviewReplay ? &InterViewQueAns::Step2 : &InterViewQueAns::Step1, 0.1f);
    EnableTouch();
}

// The conversation ----------------------------------------------------------------------------------------------------

void InterViewQueAns::Step1() {
    dialogue_->PanelEntry();
    scheduleOnce(&InterViewQueAns::Conversion, 1.5f);
}

void InterViewQueAns::Conversion() {
    const SpokenLine& line = kLines[line_];
    // The returned length leaves out the 0.3 s delay, which is why the waits below add it: after a
    // clip of 2 s the Next button opens at 2.3 s.
    const float seconds = speakAfter(this, 0.3f, line.clip());
    if (line.speaker == Speaker::James) {
        startJamesTalking(seconds + 0.1f);
    } else {
        lipSync(girl_, GirlGetRandomAnimLip(), seconds + 0.1f, "Idle");
    }
    dialogue_->showSpeaker(line.speaker);
    dialogue_->textChange(line.text(), seconds, 0.4f);

    // These two lines end a part of the talk, which then moves on by itself. Next is shut so that
    // a tap cannot advance line_ as well.
    if (line_ == kLineBeforeQuiz || line_ == kLastLine) {
        dialogue_->next()->shut();
        after(seconds + 0.3f, [this] { leaveConversation(); });
    } else {
        dialogue_->next()->openAfter(seconds + 0.3f);
    }
}

void InterViewQueAns::leaveConversation() {
    dialogue_->PanelExit();
    if (line_++ == kLastLine) return scheduleOnce(&InterViewQueAns::CompletePhase, 2);
    scheduleOnce(&InterViewQueAns::Step2, 3.5f);
}

void InterViewQueAns::startJamesTalking(float seconds) {
    // Cuts the current idle short, so that his lips start with the voice and not when the
    // animation has run out.
    james_->clearTrack(0);
    jamesTalks_ = true;
    james_->after(seconds, [this] { jamesTalks_ = false; });
}

void InterViewQueAns::CompletePhase() {
    closeLevelAfter(1.5f);
    particles_->ResetParticle(true, kCentre, 0.1f);
}

// The quiz ------------------------------------------------------------------------------------------------------------

void InterViewQueAns::Step2() {
    score_->setShown(true);
    showInstruction();
    board_->setScale(1);
    board_->PanelEntry();
    scheduleOnce(&InterViewQueAns::ManagerAskQue, 1);
}

void InterViewQueAns::showInstruction() {
    Sprite* overlay = createSprite(this, "EP_Transparent_Bg.png", {-sideOffset(), 0}, 15);
    // The tag is there while the overlay is still at scale 0, so it takes touches from the start.
    // Left alone, it is gone after 1.3 + 0.2 + 5 + 0.2 = 6.7 s.
    overlay->setTag(kQuestionPopupTag);
    overlay->setAnchor({0, 0});
    overlay->setScale(0);
    TextStyle style = subtitleStyle(100, {800, 80});
    style.valign = VAlign::Centre;
    overlay->add<Label>("Select correct Option...", style, Point{563, 462});
    overlay->run(sequence(wait(1.3f), scaleTo(0.2f, 1), wait(5), shrinkAway()));
}

void InterViewQueAns::ManagerAskQue() {
    // The option texts are set while their labels are at scale 0. ShowOption reveals them after
    // the question has been read out: with a clip of 3 s, at 0.1 + 3 + 0.2 = 3.3 s.
    board_->ShowQuestion(kQuestions[question_]);
    after(0.1f, [this] {
        const float seconds = PlayVocal(getFormatedString("IV_Question_%d.mp3", question_));
        board_->typeQuestion(kQuestions[question_], seconds);
        startJamesTalking(seconds + 0.1f);
        board_->scheduleOnce(&QuizBoard::ShowOption, seconds + 0.2f);
    });
}

void InterViewQueAns::takeAnswer(const Touch& touch) {
    const int right = kQuestions[question_].right;
    const std::optional<int> option = board_->takeAnswer(touch, right);
    if (!option) return;
    // Kept for GirlGivesAns, which runs half a second later and needs it to find the clip.
    chosenOption_ = *option;
    if (chosenOption_ == right) {
        ++rightAnswers_;
        score_->addPoint();
        Star_Particle(this, 0, board_->buttonPosition(right), ScoreBar::kStarTarget, this, kPanelZ);
    }
    scheduleOnce(&InterViewQueAns::GirlGivesAns, 0.5f);
}

void InterViewQueAns::GirlGivesAns() {
    // A riddle's one-word answer needs a single pass of a fixed animation. Longer answers loop a
    // random one until the clip ends.
    const bool riddle = question_ < kRiddleCount;
    startAfresh(girl_, riddle ? "Lipsing_4" : GirlGetRandomAnimLip(), !riddle);
    // Both numbers count from 0: option C of the third question is IV_Option_2_2.mp3.
    const float seconds = speakAfter(this, 0.1f, getFormatedString("IV_Option_%d_%d.mp3", question_, chosenOption_));
    after(0.1f + seconds, [this] {
        girl_->addAnimation(0, "Idle", false);
        HideQue();
    });
}

void InterViewQueAns::HideQue() {
    // A star flies only once to a target that it has tagged, and the scene is its target.
    setTag(kNoTag);
    board_->clear();
    if (question_ < kLastQuestion) {
        ++question_;
        // The last label takes 0.7 + 0.3 = 1 s to vanish after clear, so the new texts, set at 1.2
        // s, do not appear in the old labels.
        scheduleOnce(&InterViewQueAns::ManagerAskQue, 1.2f);
    } else {
        board_->PanelExit();
        scheduleOnce(&InterViewQueAns::Step3, 2);
    }
}

void InterViewQueAns::Step3() {
    score_->setShown(false);
    if (!CheckWinOrNot()) return scheduleOnce(&InterViewQueAns::LevelFail, 0.5f);
    // A pass ends the replay, so the next visit opens with the greeting.
    state.IsInterviewReplay = false;
    // Text left from before the quiz would otherwise come in with the panel.
    dialogue_->clearSubtitle();
    dialogue_->PanelEntry();
    scheduleOnce(&InterViewQueAns::Conversion, 2);
}

void InterViewQueAns::LevelFail() { failPopup_ = addAt<FailPopup>(20); }

void InterViewQueAns::leaveAfterFailing(FailPopup::Choice choice) {
    // The scene is opened anew for another try, so the choice has to travel in state, where
    // ViewStart reads it.
    state.IsInterviewReplay = choice == FailPopup::Choice::Replay;
    LevelScreenReplace();
    stopIdling(james_);
    stopIdling(girl_);
    TapButtonSound();
    if (choice == FailPopup::Choice::Replay) return after(1, [] { openScene(SceneId::InterViewQueAns, 1); });

    state.WhichSubLevel = Destination::LevelMap;
    after(1, [] {
        demoClass::ShowFullScreenAd();
        openScene(SceneId::LevelScreen, 0.1f);
    });
}

void InterViewQueAns::CorrectAnsTapSound() { audio::playEffect("Correct.mp3"); }

void InterViewQueAns::WrongAnsTapSound() { audio::playEffect("Wrong.mp3"); }

bool InterViewQueAns::onTouchesBegan(const Touch& touch) {
    // The first match takes the touch. The instruction comes before everything else, and an open
    // fail popup keeps Home, Next and the options out of reach.
    if (Node* instruction = childByTag(kQuestionPopupTag)) {
        TapButtonSound();
        // Drops the rest of the overlay's timetable, so that it is not shrunk and removed a second
        // time.
        instruction->stopActions();
        instruction->run(shrinkAway());
    } else if (childByTag(kModalPopupTag)) {
        return false;
    } else if (failPopup_) {
        if (const auto choice = failPopup_->press(touch)) leaveAfterFailing(*choice);
    } else if (pressHome(touch)) {
        state.IsInterviewReplay = false;
    } else if (dialogue_->next()->press(touch)) {
        ++line_;
        scheduleOnce(&InterViewQueAns::Conversion, 0);
    } else {
        takeAnswer(touch);
    }
    return true;
}

}  // namespace mq::story

/*
 * Plays the reading, computer, call and interview scenes by waiting for a cue, taking a picture
 * and making the next move. The spoken scenes share one wait for a fully lit Next button, and the
 * interview puts the quiz between two runs of such lines. The single moves at namespace level let
 * a test take its own way through the quiz.
 */
#include "support/walkthroughs/dialogue_scenes.h"

#include "support/walkthroughs.h"

namespace mq::test {
namespace {

constexpr const char* kNext = "POpupNextBTN.png";
constexpr const char* kOptionButton = "QuetionAnsOptionBtn*.png";
// Indexed by question, with options counted from 0. The length of this list also sets how many
// questions answerQuiz goes through.
constexpr int kRightOptions[] = {2, 1, 2, 3, 3, 0, 0, 0, 0, 1};

void waitUntilNextIsLit(Player& player) {
    player.waitUntil("a lit Next button", [&] { return player.sees(kNext) && player.find(kNext).opacity() == 255; });
    player.wait(0.5s);
}

// Both ends are included, so 0 to 8 hears nine lines and leaves nine numbered pictures.
void hearLines(Player& player, const std::string& scene, int first, int last) {
    for (int line = first; line <= last; ++line) {
        waitUntilNextIsLit(player);
        player.look(scene + "-line-" + std::to_string(line));
        player.tap(kNext);
    }
}

}  // namespace

void pressNextWhenLit(Player& player) {
    waitUntilNextIsLit(player);
    player.tap(kNext);
}

void answerQuestion(Player& player, int option) {
    // The last question's buttons match the same pattern, so they must go first, or the wait below
    // would be met by them.
    player.waitUntilGone(kOptionButton);
    // Index 3 is the fourth match, so the whole set has arrived before one is picked.
    player.waitFor({kOptionButton, 3});
    player.waitUntilGone("Select correct Option...");
    player.wait(1.2s);
    player.tap({kOptionButton, option});
}

void answerQuiz(Player& player, int rightAnswers) {
    for (int question = 0; question < std::ssize(kRightOptions); ++question) {
        const int right = kRightOptions[question];
        // A wrong answer is the option after the right one, wrapping round from 3 to 0. With 8
        // right answers, questions 8 and 9 get 1 and 2 instead of 0 and 1.
        answerQuestion(player, question < rightAnswers ? right : (right + 1) % 4);
        player.wait(0.55s);
        player.look("InterViewQueAns-question-" + std::to_string(question));
    }
}

void playReading(Player& player) {
    player.hearOpening();
    player.look("ReadingMagazine-start");
    player.wait(2s);
    player.look("ReadingMagazine-reading");
    waitUntilNextIsLit(player);
    player.look("ReadingMagazine-dream");
    player.tap(kNext);
    player.waitForScene(SceneId::ComputerView);
}

void playComputer(Player& player) {
    player.look("ComputerView-start");
    player.waitForSound("object exit.mp3");
    player.wait(3s);
    player.look("ComputerView-research");
    player.waitFor("Alright*this fashion show event.");
    player.look("ComputerView-thought");
    player.waitFor("IndicationHand.png");
    player.look("ComputerView-letter");
    player.tap("CV_VeyraPF_Send.png");
    player.wait(1.5s);
    player.look("ComputerView-sending");
    player.hearClosingAndLeave();
}

void playCall(Player& player) {
    player.look("CallingView-start");
    hearLines(player, "CallingView", 0, 8);
    player.waitForScene(SceneId::InterViewQueAns);
}

void playInterview(Player& player) {
    player.look("InterViewQueAns-start");
    hearLines(player, "InterViewQueAns", 0, 3);
    answerQuiz(player, 8);
    hearLines(player, "InterViewQueAns", 5, 7);
    player.hearClosingAndLeave();
}

}  // namespace mq::test

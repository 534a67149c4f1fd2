#pragma once

#include "support/player.h"

// The moves of the call and the interview, for tests that take other ways through them.
namespace mq::test {

/// Waits until the Next button lights up, and presses it.
void pressNextWhenLit(Player& player);
/// Waits for the next question's options, and chooses one of them, from 0 to 3.
void answerQuestion(Player& player, int option);
/// Answers the ten questions, the first `rightAnswers` of them correctly.
void answerQuiz(Player& player, int rightAnswers);

}  // namespace mq::test

/*
 * Holds the quiz as a compile-time table, together with the limits that the interview reads. A
 * question's index picks its voice clip and decides whether it is treated as a riddle, and an
 * option's index picks the clip of the answer, so the order of the table is part of its meaning.
 */
#pragma once

#include <array>

namespace mq::story {

// The board has a place laid out for each option, so a change here needs a matching kLayout.
inline constexpr int kOptionCount = 4;

struct Question {
    // Unscoped, so that right converts to int and serves as an index into options: A is 0 and D is
    // 3.
    enum Option { A, B, C, D };

    const char* text;
    std::array<const char*, kOptionCount> options;
    Option right;
};

/// The first questions are riddles, whose answers are a single word; the rest are about modelling.
inline constexpr int kRiddleCount = 5;
// Counts right answers over the whole quiz, riddles included: 4 of 10 pass, 3 do not.
inline constexpr int kPassMark = 4;

// Riddles have to keep the places 0 to 4, below kRiddleCount. The score bar grows by 10 percent
// for each right answer, so ten questions can just fill it.
inline constexpr std::array<Question, 10> kQuestions{{
    {"There are 5 parrots on a tree branch. A hunter shoots and miss. How many left on the branch?",
     {"5", "4", "0", "1"},
     Question::C},
    {" A Grandfather, A Father and Two Sons go for a dinner. Each want a burger then how many burger they should "
     "order?",
     {"4", "3", "1", "0"},
     Question::B},
    {"If there are 9 apples and you take away 5 then how many apples do you have?", {"9", "4", "5", "0"}, Question::C},
    {"Some months have 31 days, others have 30 days. How many have 28 days?", {"0", "1", "6", "12"}, Question::D},
    {" Larry's father has five sons named Ten, Twenty, Thirty, Forty…Guess what would be the name of the fifth?",
     {"Zero", "Fifty", "Forty-Five", "Larry"},
     Question::D},
    {"What is your greatest weakness, as a model?",
     {"My critical Nature.", "I have none.", "I am too nice for everything.", "I dont know."},
     Question::A},
    {"What is your greatest strength, as a model?",
     {"Diversity I bring to my photoshoot.", "I am too good at the photo shoot.", "My style and My Attitude.",
      "Everything about modeling is my strength."},
     Question::A},
    {"What qualities are required for modelling?",
     {"Committed to achieving it. That's only quality needed.", "A beautiful physique and a mesmerizing face.",
      "Flexibility with your time schedule.", "A unique style sense."},
     Question::A},
    {"What are your goals as a model?",
     {"Working with one of the best designers in the world.", "People are crazy to meet me.", "To be the miss world.",
      "To become a film star."},
     Question::A},
    {"Why are you the best model for us? ",
     {"Because I am the best.", "I am going to exceed all your expectations.", "Select me and I'll prove it.",
      "You are watching that I'm the best"},
     Question::B},
}};

}  // namespace mq::story

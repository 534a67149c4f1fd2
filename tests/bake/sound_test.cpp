/*
 * Checks the text notation for chords and notes by printing what it reads as short strings, and
 * checks that a clip's tail is folded back onto its start.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "sound/clip.h"
#include "sound/notation.h"

namespace bake::sound {
namespace {

// Each note as key@start+length, in beats.
std::string played(std::string_view chords, std::string_view notes) {
    std::ostringstream text;
    for (const Note& note : readNotes(notes, readHarmony(chords), 4)) {
        text << note.key << '@' << note.start * 4 << '+' << note.length * 4 << (note.soft ? "? " : " ");
    }
    return text.str();
}

TEST(Notation, GivesKeysAndTimes) {
    EXPECT_EQ(played("C", "c4 f#4? bb3 b3"), "60@0+1 66@1+1? 58@2+1 59@3+1 ");
    // Each line is a bar of four beats shared evenly by its words. The pair starts at 2 and the
    // first dash holds it a beat longer, 2 + 1 = 3; the dash after the rest adds nothing.
    EXPECT_EQ(played("C | C", ". c4+e4 \n - . - kick"), "60@2+3 64@2+3 36@7+1 ");
    EXPECT_EQ(played("C Am | Bbmaj7", "1 3"), "60@0+2 60@2+2 58@4+2 62@6+2 ");
    EXPECT_EQ(played("G7", "x"), "55@0+4 59@0+4 62@0+4 65@0+4 ");
}

TEST(Notation, RefusesWhatItCannotPlay) {
    const std::pair<const char*, const char*> cases[]{
        {"", "c4"}, {"H", "c4"}, {"C13", "c4"}, {"C", ""}, {"C", "c"}, {"C", "2"}, {"C | C | C", "c4 | d4"},
    };
    for (const auto& [chords, notes] : cases)
        EXPECT_THROW(played(chords, notes), std::runtime_error) << chords << notes;
}

TEST(Loop, WhatRingsPastTheEndSoundsAtTheStart) {
    Clip clip{.rate = 2, .channels = 2, .samples = {1, 2, 3, 4, 10, 20}};
    // One second is 2 frames of 2 channels, so 4 samples stay and the third frame is added to the
    // first: 1 + 10 and 2 + 20.
    loopAt(clip, 1);
    EXPECT_EQ(clip.samples, (std::vector<float>{11, 22, 3, 4}));
}

}  // namespace
}  // namespace bake::sound

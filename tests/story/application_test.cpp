/*
 * Runs the first level's scenes as a player would and checks sounds, texts and scene changes
 * against the game's clock. FirstLevel repeats its tests for the values in kAllGirls, while
 * Reading and Mail start directly in the scene they examine. Timing checks take a start time from
 * game.now() and compare it with the times at which sounds were played, so the order of taps and
 * waits matters.
 */
#include "platform/skeleton/skeleton.h"
#include "platform/text/label.h"
#include "shell/toolkit/girls.h"
#include "support/game_test.h"

namespace mq::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using FirstLevel = GirlTest;

TEST_P(FirstLevel, IsPlayedFromTheMapBackToTheMap) {
    game.start(SceneId::LevelScreen, girl());
    player.enterLevel(0);
    playReading(player);
    playComputer(player);
    EXPECT_EQ(game.scene(), SceneId::LevelScreen);
    EXPECT_EQ(state.HowManyLevelPlayed, 1);
    EXPECT_THAT(game.loopingEffects(), IsEmpty());
    EXPECT_THAT(game.warnings, IsEmpty());

    // Her thoughts, and the effects that bring her bubbles and take them away.
    const std::string lines[] = {"Wow To become a marquelle.mp3", "When I was a little girl I a.mp3",
                                 "Now I need to make rese.mp3",   "Let me search it out in.mp3",
                                 "Alright now I know how .mp3",   "But first let me apply for.mp3"};
    // heard() gets these nine names as its filter and the expected list gives their playing order.
    // A sound missing here would not be compared, so a new line must be added to both.
    std::vector<std::string> patterns{"panel entry.mp3", "thinking bubble.mp3", "object exit.mp3"};
    patterns.insert(patterns.end(), std::begin(lines), std::end(lines));
    const char* const panel = "panel entry.mp3";
    EXPECT_THAT(game.heard(patterns),
                ElementsAre(panel, panel,  // The story panel's opening.
                            panel, "thinking bubble.mp3", lines[0], lines[1], "object exit.mp3", panel,
                            "thinking bubble.mp3", lines[2], lines[3], "object exit.mp3",  //
                            lines[4], "thinking bubble.mp3", lines[5], "object exit.mp3",  //
                            panel, panel));                                                // The closing.
}

TEST_P(FirstLevel, TheChosenGirlAloneTypesAndSignsTheLetter) {
    // In order of girl number, which starts at 1, hence the index of other - 1.
    constexpr PerGirl<const char*> kSlots{"African", "Chaina", "indian", "Russian", "UK"};
    game.start(SceneId::ComputerView, girl());
    player.waitFor("IndicationHand.png");
    const auto& typist = dynamic_cast<const Skeleton&>(player.find("Computer_view.json"));
    // The comparison yields 1 for the chosen girl and 0 for the others, so her slot must be fully
    // opaque and theirs fully transparent.
    for (int other = 1; other <= kGirlCount; ++other) EXPECT_EQ(typist.slotAlpha(kSlots[other - 1]), other == girl());

    const std::string name(kGirls[girl() - 1].name);
    const auto& letter = dynamic_cast<const Label&>(player.find("Dear Mr James,*" + name + "."));
    // The search pattern leaves the middle of the letter open, so the length guards it: a
    // four-letter name must give 800 bytes.
    EXPECT_EQ(letter.text().size(), 796 + name.size());
    EXPECT_LE(letter.textSize().height, letter.size().height);
}

// GoogleTest runs the TEST_P bodies above once for each value supplied here.
INSTANTIATE_TEST_SUITE_P(AllGirls, FirstLevel, kAllGirls);

using Reading = GameTest;

TEST_F(Reading, TheLampSwitchesOnceTheOpeningIsOver) {
    game.start(SceneId::ReadingMagazine);
    player.wait(2s);
    // A tap during the opening must leave the lamp lit, since the same image is tapped again once
    // the opening has been heard.
    player.tap("RMV_Light_On.png");
    player.hearOpening();
    player.wait(1s);
    player.tap("RMV_Light_On.png");
    player.look("ReadingMagazine-lamp-off");
    player.tap("RMV_Light_Off.png");
    EXPECT_TRUE(player.sees("RMV_Light_On.png"));
}

TEST_F(Reading, NextWaitsForBothClipsAndLeadsOnOnce) {
    game.start(SceneId::ReadingMagazine);
    player.hearOpening();
    player.waitForSound("When I was a little girl I a.mp3");
    // The moment the second clip ends: its start plus its length.
    const double spokenAt = game.now() + audio::clipLength("When I was a little girl I a.mp3");
    const auto tapNext = [&] { player.tapAt(player.inLayer({718, 270})); };
    // Tapping goes on from before the clip's end until the exit sound is heard, with a limit of
    // one second past that end. If the clip ends at 10.0, the sound must come between 10.0 and
    // 10.2, and exactly once, so a tap accepted early fails the check.
    player.repeatUntil(
        "object exit.mp3", [&] { return game.played("object exit.mp3") > 0; }, tapNext,
        Seconds(spokenAt + 1 - game.now()));
    EXPECT_THAT(game.timesPlayed("object exit.mp3"), ElementsAre(testing::DoubleNear(spokenAt + 0.1, 0.1)));
    player.waitFor("Wow!*give it a try.", 0.25s);

    player.tap("POpupNextBTN.png");
    player.waitForScene(SceneId::ComputerView);
    // Counted again after the scene change, so a second exit sound from the repeated taps would
    // show up here.
    EXPECT_EQ(game.played("object exit.mp3"), 1);
}

class Mail : public GameTest {
protected:
    // Returns once the typing sound has started, so both tests press Skip while the letter is
    // being written.
    void startTyping() {
        game.start(SceneId::ComputerView);
        player.waitForSound("keyboard typing.mp3");
    }
};

TEST_F(Mail, SkipFinishesTheLetterAndSendTakesOneTap) {
    startTyping();
    player.tapAt(player.inLayer({643, 472}));
    player.tap("Img_Skip.png");
    player.wait(1s);
    EXPECT_TRUE(player.sees("Dear Mr James,*Kira."));
    // Typing is a looping effect; skipping must stop it as well as complete the text.
    EXPECT_THAT(game.loopingEffects(), IsEmpty());

    const double sentAt = game.now();
    player.tap("CV_VeyraPF_Send.png");
    // The second tap must not send again: the single mail sound is due about one second after the
    // first tap, and the ending about nine.
    player.tap("CV_VeyraPF_Send.png");
    player.waitForSound("ENDING PARTICLE.mp3");
    EXPECT_THAT(game.now() - sentAt, About(9));
    EXPECT_THAT(game.timesPlayed("mail send.mp3"), ElementsAre(About(sentAt + 1)));
    EXPECT_FALSE(player.sees("IndicationHand.png"));
}

TEST_F(Mail, SkipDoesNotCancelTheHomeButton) {
    startTyping();
    player.tap("Setting_Level.png");
    // Skip comes while the home button's request is still pending; the popup must appear within
    // two seconds all the same.
    player.tap("Img_Skip.png");
    player.waitFor("Exit_Popup.png", 2s);
}

}  // namespace
}  // namespace mq::test

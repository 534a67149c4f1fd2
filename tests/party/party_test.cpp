/*
 * Plays the party scene through a simulated player, first as a whole and then in parts. The
 * parameterised test goes from the map and back for each girl and compares the complete list of
 * spoken clips and panel sounds with a script. The other fixture has helpers that build on one
 * another, from arriving through the announcement to the dance, and its tests check the talk, the
 * figures, the dance moves and the exit popup. They read figures through their skeletons: slot
 * alphas, bone positions and the animation on a track.
 */
#include "support/walkthroughs/party.h"
#include "platform/files/settings.h"
#include "platform/skeleton/skeleton.h"
#include "shell/toolkit/girls.h"
#include "support/game_test.h"

namespace mq::test {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

class WholeParty : public GirlTest {};
INSTANTIATE_TEST_SUITE_P(AllGirls, WholeParty, kAllGirls);

TEST_P(WholeParty, PlaysFromTheMapBackToTheMapWithEveryLineInOrder) {
    // A fixed seed for each girl makes any random choices the same on every run.
    game.seed = girl();
    // Level 7 is set to locked for the start, so that the true value read at the end can only come
    // from finishing this party.
    game.start(SceneId::LevelScreen, girl(), [] { settings::setBool(levelKey(7), false); });
    player.enterLevel(6);
    playParty(player);

    const std::string name(kGirls[girl() - 1].name);
    std::vector<std::string> script;
    for (int line = 1; line <= 25; ++line) script.push_back(std::to_string(line));
    script[9] = "10_" + name;
    script[16] = "17_" + name;
    script.insert(script.begin() + 16, {"17_0", "17_1_1", "17_2"});
    for (std::string& clip : script) clip = "PV_VoiceOver_" + clip + ".mp3";

    std::vector<std::string> spoken;
    for (const Event& sound : game.sounds) {
        if (matches("PV_VoiceOver_*", sound.name)) spoken.push_back(sound.name);
    }
    EXPECT_THAT(spoken, ElementsAreArray(script));
    // The dialogue panel slides in before each part of the talk and out after it; the drink is made in between.
    const std::vector<std::string> heard = game.heard({"PV_VoiceOver_*", "panel entry.mp3", "panel exit.mp3"});
    // Gives the sound `step` places from a clip in the list of voices and panel sounds. A place
    // outside the list gives "nothing", as when the very first sound is asked for the one before
    // it.
    const auto next = [&](const std::string& clip, int step) {
        const auto at = std::ranges::find(heard, clip) - heard.begin() + step;
        return at >= 0 && at < std::ssize(heard) ? heard[at] : "nothing";
    };
    for (const std::string& first : {script[0], script[7]}) EXPECT_EQ(next(first, -1), "panel entry.mp3") << first;
    for (const std::string& last : {script[6], script.back()}) EXPECT_EQ(next(last, 1), "panel exit.mp3") << last;
    EXPECT_TRUE(settings::getBool(levelKey(7)));
    EXPECT_EQ(state.HowManyLevelPlayed, 1);
    EXPECT_EQ(audio::currentMusic(), "Phase_13_(Party_View).mp3");
}

class Party : public GameTest {
protected:
    void arrive(int girl = 1) {
        game.start(SceneId::PartyView, girl);
        player.skipOpening();
    }
    void reachAnnouncement(int girl = 1) {
        arrive(girl);
        talkUntil(player, "DMV_Background.jpg");
        playDrink(player, 0);
        talkUntil(player, "Front_Grevane.json");
    }
    void reachDance() {
        reachAnnouncement();
        waitForDance(player);
    }
    // Throws std::bad_cast if the picture belongs to a node that is no skeleton.
    const Skeleton& figure(const Picture& file) { return dynamic_cast<const Skeleton&>(player.find(file)); }
    // Track 1 carries the chosen move, named "D1" to "D8"; track 0 is a separate animation.
    std::string_view move() { return figure("*_Dance_Girl.json").currentAnimation(1); }
};

TEST_F(Party, NextWaitsForTheVoice) {
    arrive();
    player.waitForSound("PV_VoiceOver_1.mp3");
    player.wait(0.3s);
    // Tapped 0.3 s into the voice, so the tap must be dropped: the first line is still there 5 s
    // later.
    player.tap("POpupNextBTN.png");
    player.wait(5s);
    EXPECT_TRUE(player.sees("Oh..hi. How are you?"));
    EXPECT_TRUE(player.sees("ThinkingPopupCommon1.png"));

    player.tap("POpupNextBTN.png");
    // The second tap comes straight after the first, before the reply can have been spoken, and
    // must not skip it.
    player.tap("POpupNextBTN.png");
    player.wait(8s);
    EXPECT_TRUE(player.sees(" Am great.*ramp."));
    EXPECT_TRUE(player.sees("CommonTalkingJames.png"));
}

TEST_F(Party, TheExitPopupHoldsTheConversation) {
    arrive();
    talkUntil(player, " Am*");
    player.tap("Setting_Level.png");
    player.wait(10s);
    // The end of the line must not appear while the popup is up, though 10 s are more than it
    // needs; it goes on once the popup closes.
    EXPECT_FALSE(player.sees("*ramp."));
    player.tap({"Exit_PopupBtn.png", 1});
    player.waitFor("*ramp.", 5s);
    player.pressHomeAndAnswer("Yes");
    player.waitForScene(SceneId::LevelScreen, 1s);
}

TEST_F(Party, BothHoldAGlassOnceTheDrinkIsMade) {
    // Slot alphas run from 0 to 1, so the sum is 2 only if both figures show their glass in full,
    // and 0 only if neither does.
    const auto glasses = [&] {
        return figure("PV_UK_Girl.json").slotAlpha("Juice") + figure("PV_Side*").slotAlpha("Juice");
    };
    arrive(5);
    talkUntil(player, "DMV_Background.jpg");
    EXPECT_EQ(glasses(), 0);
    playDrink(player, 0);
    EXPECT_EQ(glasses(), 2);
    EXPECT_EQ(figure("PV_UK_Girl.json").slotAlpha("G_T_Hand"), 0);
}

TEST_F(Party, TheRoomMakesWayForTheAnnouncementAndComesBack) {
    reachAnnouncement(4);
    player.waitFor("*Miss Zola.");
    EXPECT_FALSE(player.sees("PV_Dance_Girl_*"));
    EXPECT_FALSE(player.sees("PV_Side_Manager.json"));
    EXPECT_FLOAT_EQ(player.find("PV_Background.jpg").parent()->scaleX(), 1.8f);
    EXPECT_EQ(figure("PV_Back_All_Girl.json").slotAlpha("I_R_Body"), 1);
    EXPECT_EQ(figure("PV_Back_All_Girl.json").slotAlpha("india_Hair"), 0);

    playDance(player);
    EXPECT_THAT(game.loopingEffects(), IsEmpty());
    player.waitForSound("PV_VoiceOver_19.mp3");
    // Gives the room time to come back after the voice has started: the scale returns from 1.8 to
    // 1 and the dancers stand in their places again.
    player.wait(7s);
    EXPECT_FALSE(player.sees("Front_Grevane.json"));
    EXPECT_TRUE(player.sees("PV_Russian_Girl.json"));
    EXPECT_EQ(player.find("PV_Background.jpg").parent()->scaleX(), 1);
    EXPECT_EQ(player.find("PV_Dance_Girl_Middle.json").position(), Point(554, 200));
    EXPECT_TRUE(figure("PV_Dance_Girl_Middle.json").currentAnimation(0).starts_with("Dance"));
}

TEST_F(Party, TheTwentyFirstPickEndsTheDanceAndIdleTapsDoNotCount) {
    reachDance();
    player.tap({"Img_Thubm_Back_1.png", 0});  // The move that she is dancing.
    player.tap({"Img_Thubm_Back_1.png", 2});
    player.tap({"Img_Thubm_Back_1.png", 1});  // Too soon.
    // The second tap counted as pick number one, and the third came within the pause that follows
    // a pick, so the move stays D3.
    EXPECT_EQ(move(), "D3");
    player.wait(1.1s);
    // These bring the count to 20. Had the tap on the current move or the hasty one counted, the
    // dance would already be ending during the 10 s of waiting below.
    pickMoves(player, 19);
    player.wait(10s);
    EXPECT_EQ(game.played("Now let me wear*"), 0);

    player.tap("Img_Dacne_Effect_1.png");
    const double picked = game.now();
    player.waitForSound("PV_VoiceOver_18.mp3");
    EXPECT_THAT(game.now() - picked, About(5.3));
}

TEST_F(Party, TheArrowsReachAllEightMovesAndStopAtTheEnds) {
    const Picture next{"Img_Dance_Next_Btn.png", 0};
    const Picture previous{"Img_Dance_Next_Btn.png", 1};
    reachDance();
    // Already at the first page, so this press must do nothing.
    tapAndWait(player, previous);
    for (int k = 2; k <= 8; ++k) {
        // Three moves to a page put 4 and 7 at the head of the next pages, so the arrow is needed
        // only for those. The loop starts at 2 because she is already dancing D1.
        if (k % 3 == 1) tapAndWait(player, next);
        tapAndWait(player, "Img_Dacne_Effect_" + std::to_string(k) + ".png");
        EXPECT_EQ(move(), "D" + std::to_string(k));
        player.look("Dance_view-move" + std::to_string(k));
    }
    tapAndWait(player, next);
    // The last page holds only moves 7 and 8, and a press at the end must leave it there.
    EXPECT_EQ(player.inSight("Img_Dacne_Effect_*").size(), 2u);
    tapAndWait(player, previous);
    EXPECT_TRUE(player.sees("Img_Dacne_Effect_4.png"));
}

TEST_F(Party, ADoubleTapOnHomeOpensOnePopupWhichFreezesTheDance) {
    reachDance();
    // The point is found once, since by the second tap the popup may already be coming up over the
    // button.
    const Point home = player.pointOf({"Setting_Level.png", 1});
    player.tapAt(home);
    player.tapAt(home);
    player.wait(1s);
    // A copy of the position, not a reference, so it can be compared with the bone after more time
    // has passed.
    const auto head = figure("*_Dance_Girl.json").bone("head")->worldPosition;
    player.tap("Img_Dacne_Effect_3.png");
    player.wait(0.3s);
    EXPECT_EQ(figure("*_Dance_Girl.json").bone("head")->worldPosition, head);

    player.tap({"Exit_PopupBtn.png", 1});
    player.wait(2s);
    // One tap on the closing button has to clear everything; a second popup from the double tap
    // would still be in sight.
    EXPECT_FALSE(player.sees("Exit_Popup.png"));
    EXPECT_EQ(move(), "D1");
    player.tap("Img_Dacne_Effect_2.png");
    EXPECT_EQ(move(), "D2");
    player.wait(1.1s);
    player.pressHomeAndAnswer("Yes");
    player.waitForScene(SceneId::LevelScreen, 1s);
    EXPECT_THAT(game.loopingEffects(), IsEmpty());
}

}  // namespace
}  // namespace mq::test

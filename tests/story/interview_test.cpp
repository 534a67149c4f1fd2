/*
 * Plays the phone call and the interview quiz through a scripted player and checks what was heard,
 * shown and counted. InterviewLevel takes each girl from the map through both scenes and back and
 * compares the whole order of sounds. PhoneCall starts at the call to check its timing and who is
 * shown speaking. Quiz starts at the questions with IsInterviewReplay set, and some of its tests
 * follow that flag through failing, passing and leaving.
 */
#include <algorithm>
#include <iterator>
#include <ranges>

#include "platform/render/progress_bar.h"
#include "platform/skeleton/skeleton.h"
#include "shell/toolkit/girls.h"
#include "shell/toolkit/text.h"
#include "support/game_test.h"
#include "support/walkthroughs/dialogue_scenes.h"

namespace mq::test {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

// The star also takes in the Right and Wrong images, so an option keeps its number after an answer
// changes its picture.
constexpr const char* kButtons = "QuetionAnsOptionBtn*.png";
constexpr Point kOptionAText{274, 246};

using InterviewLevel = GirlTest;

TEST_P(InterviewLevel, IsPlayedFromTheMapBackToTheMap) {
    game.start(SceneId::LevelScreen, girl());
    player.enterLevel(3);
    playCall(player);
    playInterview(player);
    EXPECT_EQ(game.scene(), SceneId::LevelScreen);
    EXPECT_EQ(state.HowManyLevelPlayed, 1);
    EXPECT_EQ(game.played("CV_VoiceOver_*"), 10);
    EXPECT_EQ(game.played("InterView_VoiceOver_*"), 9);
    // The first clip of the call and that of the interview both carry this name, hence the count
    // of 2 below. For girl 5 the files spell it "Taara".
    const std::string voice = girl() == 5 ? "Taara" : std::string(chosen(kGirls).name);
    EXPECT_EQ(game.played("*_VoiceOver_0_" + voice + ".mp3"), 2);
    EXPECT_THAT(game.warnings, IsEmpty());

    // The lines in turn, and what comes and goes around them.
    const auto lines = [&](const std::string& scene, int first, int last) {
        std::vector<std::string> clips = numbered(scene + "_VoiceOver_%d.mp3", first, last);
        if (first == 0) clips.front() = scene + "_VoiceOver_0_" + voice + ".mp3";
        return clips;
    };
    const std::vector<std::vector<std::string>> parts{
        {"panel entry.mp3", "thinking bubble.mp3"},  // The dialogue slides in, and the call's bubble opens.
        lines("CV", 0, 9),
        {"object exit.mp3", "panel exit.mp3", "panel entry.mp3"},
        lines("InterView", 0, 4),
        {"panel exit.mp3", "panel entry.mp3", "panel exit.mp3", "panel entry.mp3"},  // The quiz's panel.
        lines("InterView", 5, 8),
        {"panel exit.mp3", "panel entry.mp3", "panel entry.mp3"},  // The story panel's closing.
    };
    std::vector<std::string> heard;
    // The matcher compares this flat list in order and length, so one panel sound too many or too
    // early fails the test.
    std::ranges::copy(parts | std::views::join, std::back_inserter(heard));
    EXPECT_THAT(
        game.heard({"*_VoiceOver_*", "panel entry.mp3", "panel exit.mp3", "thinking bubble.mp3", "object exit.mp3"}),
        ElementsAreArray(heard));
}

INSTANTIATE_TEST_SUITE_P(AllGirls, InterviewLevel, kAllGirls);

using PhoneCall = GameTest;

TEST_F(PhoneCall, TappingNextAllTheTimeSkipsNoLineAndCutsNoneShort) {
    game.start(SceneId::CallingView);
    const double start = game.now();
    // Each tap runs two game steps, one for the press and one for the release. That moves the
    // clock on, without which the 120 seconds could never run out.
    player.repeatUntil(
        "the call to end", [&] { return game.scene() != SceneId::CallingView; },
        [&] {
            player.tapAt(player.inLayer({724, 270}));
        },
        120s);

    std::vector<Event> lines = game.sounds;
    std::erase_if(lines, [](const Event& sound) { return !matches("CV_VoiceOver_*", sound.name); });
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_THAT(lines[0].time - start, About(4.1));
    for (std::size_t i = 1; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].name, "CV_VoiceOver_" + std::to_string(i) + ".mp3");
        // A line starts about 0.55 s after the one before it ends: after a 2 s clip, between 2.45
        // and 2.65 s from that clip's start.
        EXPECT_NEAR(lines[i].time - lines[i - 1].time, audio::clipLength(lines[i - 1].name) + 0.55, 0.1);
    }
    EXPECT_THAT(game.now() - lines[9].time, About(4.9));
}

TEST_F(PhoneCall, TheBubbleAndTheLipsShowWhoSpeaks) {
    const auto animationOf = [&](const char* file) {
        return std::string(dynamic_cast<const Skeleton&>(player.find(file)).currentAnimation(0));
    };
    game.start(SceneId::CallingView, 5);
    player.waitFor("Am I talking with Miss Tara?");
    EXPECT_TRUE(player.sees("CommonTalkingJames.png"));
    EXPECT_THAT(animationOf("InterviewerCall.json"), testing::StartsWith("Phone_Lipsing"));
    pressNextWhenLit(player);
    player.waitFor("Yes. Who");
    EXPECT_TRUE(player.sees("ThinkingPopupCommon5.png"));
    EXPECT_THAT(animationOf("UK_Phone.json"), testing::StartsWith("Lipsing"));
}

class Quiz : public GameTest {
protected:
    void SetUp() override {
        game.start(SceneId::InterViewQueAns, 1, [] { state.IsInterviewReplay = true; });
    }
    float score() const { return dynamic_cast<const ProgressBar&>(player.find("PSProgressFill.png")).percent(); }
};

TEST_F(Quiz, ThreeRightAnswersFailAndFourPassTheReplay) {
    answerQuiz(player, 3);
    player.waitFor("Oops!*Try Again.");
    player.look("InterViewQueAns-failed");
    state.IsInterviewReplay = false;
    player.tap("Setting_Replay.png");
    answerQuiz(player, 4);
    // This must come before the wait below. waitForSound only notices sounds that start after it
    // is called, so a clip 5 that had already begun would be missed.
    EXPECT_EQ(game.played("InterView_VoiceOver_*"), 0);
    player.waitForSound("InterView_VoiceOver_5.mp3");
    for (int line = 5; line < 8; ++line) pressNextWhenLit(player);
    player.hearClosingAndLeave();

    // The next interview starts with its greeting again.
    player.enterLevel(3);
    playCall(player);
    player.waitFor("How are you, Miss Kira?", 10s);
}

TEST_F(Quiz, AfterFailingTheLevelButtonLeadsToTheMapWithNothingCounted) {
    answerQuiz(player, 0);
    player.waitUntilStill("Setting_Replay.png");
    // Two nodes show this image at the end. The number counts matches in the order in which the
    // scene is walked, from 0.
    player.tap({"Setting_Level.png", 0});
    player.wait(2s);
    player.tap({"Setting_Level.png", 1});
    player.waitForScene(SceneId::LevelScreen, 2s);
    EXPECT_FALSE(state.IsInterviewReplay);
    EXPECT_EQ(state.HowManyLevelPlayed, 0);
}

TEST_F(Quiz, EachRightAnswerSendsAStarAndTenFillTheBar) {
    answerQuiz(player, 10);
    player.wait(2s);
    EXPECT_FLOAT_EQ(score(), 100);
    EXPECT_EQ(game.played("START PARTICLE.mp3"), 10);
}

TEST_F(Quiz, AWrongAnswerShowsTheRightOneAndIsFinal) {
    answerQuestion(player, 0);
    player.tap({kButtons, 2});
    // Comparing addresses shows which button changed: number 0, the one answered, is marked wrong,
    // and number 2 right. The tap on number 2 comes after the answer and must neither play a
    // second option clip nor send a star.
    EXPECT_EQ(&player.find("QuetionAnsOptionBtnWrong.png"), &player.find({kButtons, 0}));
    EXPECT_EQ(&player.find("QuetionAnsOptionBtnRight.png"), &player.find({kButtons, 2}));
    player.waitForSound("IV_Option_0_0.mp3", 1s);
    player.waitFor("*should order?");
    player.waitFor({"QuetionAnsOptionBtn.png", 3});
    EXPECT_EQ(game.played("IV_Option_*"), 1);
    EXPECT_EQ(game.played("START PARTICLE.mp3"), 0);
}

TEST_F(Quiz, TappingAllTheTimeAnswersEachQuestionOnceAndOnlyAfterItsOptionsShow) {
    const auto tapOptionA = [&] {
        player.tapAt(player.inLayer(kOptionAText));
        // Each tap starts the instruction's exit afresh.
        player.wait(0.25s);
    };
    player.repeatUntil(
        "the end of the quiz", [&] { return game.played("InterView_VoiceOver_5.mp3") > 0; }, tapOptionA, 300s);
    const std::vector<double> asked = game.timesPlayed("IV_Question_*");
    const std::vector<double> answered = game.timesPlayed("IV_Option_*_0.mp3");
    ASSERT_EQ(asked.size(), 10u);
    ASSERT_EQ(answered.size(), 10u);
    for (int q = 0; q < 10; ++q) {
        // No answer may count until 2.9 s after the question's clip has ended: with a 4 s clip,
        // not before 6.9 s.
        EXPECT_GT(answered[q] - asked[q], audio::clipLength("IV_Question_" + std::to_string(q) + ".mp3") + 2.9) << q;
    }
    // Far more than ten taps were made, so those that came too early must have been silent.
    EXPECT_EQ(game.played("common tap.mp3"), 10);
    EXPECT_EQ(game.played("InterView_VoiceOver_5.mp3"), 1);
}

TEST_F(Quiz, LeavingByTheHomeButtonForgetsTheReplay) {
    player.waitFor("Select correct Option...");
    player.wait(2s);
    player.look("InterViewQueAns-instruction");
    // This tap only takes the instruction away. The replay flag must outlast it and fall once
    // leaving is confirmed with "Yes".
    player.tap("Setting_Level.png");
    player.waitUntilGone("Select correct Option...", 0.5s);
    EXPECT_TRUE(state.IsInterviewReplay);
    player.pressHomeAndAnswer("Yes");
    player.waitForScene(SceneId::LevelScreen);
    EXPECT_FALSE(state.IsInterviewReplay);
}

}  // namespace
}  // namespace mq::test

/*
 * Tests the story panel that opens and closes a level, apart from any real level. A bare scene
 * stands in for the level and counts its starts and touches, and a small scene table holds that
 * scene and an empty map. Each test calls open, then starts the opening with Show_Text or the
 * closing with levle_End and lets the clock run. The counters, the recorded sounds and the shared
 * state show whether the panel handed over once and at the right time.
 */
#include "frontend/level_scene.h"
#include "platform/files/settings.h"
#include "shell/toolkit/toolkit.h"
#include "support/game_test.h"

namespace mq::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Stands in for the first scene of a level.
struct BareLevel : LevelScene, LevelOpener {
    BareLevel() {
        useWideLayout();
        createSprite(this, "MS_Bg.png", kCentre);
        EnableTouch();
    }
    void startLevel() override { ++starts; }
    // The count is at least 1 after the increment, so the touch is always reported as taken.
    bool onTouchesBegan(const Touch&) override { return ++touches; }

    // Member initialisers run before the constructor's body, so the panel is added before the
    // layout is chosen and the background created.
    Introdution_view* panel = addStoryPanel();
    int starts = 0;
    int touches = 0;
};

class StoryPanel : public GameTest {
protected:
    // The game starts without a scene, so that the table and whichLevel are in place before the
    // level is built. The table is static and outlives the call; each call fills it anew and
    // points level at the new scene.
    void open(int number, int girl = 1) {
        static SceneEntry table[2];
        game.start(SceneId::None, girl);
        state.whichLevel = number;
        table[0] = {firstSceneOf(number), "", number,
                    []() -> std::unique_ptr<Layer> { return std::make_unique<BareLevel>(); }};
        table[1] = {SceneId::LevelScreen, "", -1, [] { return std::make_unique<Layer>(); }};
        setSceneTable(table);
        openScene(table[0].id);
        player.waitForScene(table[0].id);
        level = &dynamic_cast<BareLevel&>(game.layer());
    }

    Held<BareLevel> level{player, "the level"};
};

TEST_F(StoryPanel, TheOpeningSpeaksAndTypesItsLinesAndThenStartsTheLevel) {
    open(1);
    level->panel->Show_Text();
    const double first = audio::clipLength("For the portfolio, I want a perfect shape of my body_01.mp3");
    const double both = first + audio::clipLength("For the portfolio, I want a perfect shape of my body_02.mp3");
    // Halfway through the two clips, which begin after about 2.5 seconds, the first line can be
    // read but the end of the last one is still to come.
    player.wait(Seconds(2.5 + both / 2));
    EXPECT_TRUE(player.sees("For the portfolio, I want*"));
    EXPECT_FALSE(player.sees("*great."));
    // The panel keeps this touch from the level. The same tap after the start is the first one
    // counted, hence 1 at the end.
    player.tapAt({20, 20});
    player.waitFor("*great.");
    player.look("StoryPanel");
    player.waitUntil("the level to start", [&] { return level->starts == 1; });
    EXPECT_NEAR(game.now(), 2.5 + both + 1.5, 0.1);
    // The second clip begins where the first ends, with no pause between them.
    EXPECT_THAT(game.timesPlayed("For the portfolio*"), ElementsAre(About(2.55), About(2.55 + first)));
    player.tapAt({20, 20});
    EXPECT_EQ(level->touches, 1);
}

TEST_F(StoryPanel, EachGirlIsNamedInHerOwnLine) {
    for (int girl = 1; girl <= kGirlCount; ++girl) {
        open(5, girl);
        level->panel->Show_Text();
        const std::string line = std::string(kGirls[girl - 1].name) + ", you are going to bring fire on the ramp walk";
        player.waitFor(line + ".");
        EXPECT_EQ(game.played(line + ".mp3"), 1);
    }
}

TEST_F(StoryPanel, SkipSilencesTheGirlAndStartsTheLevelOnce) {
    open(1);
    level->panel->Show_Text();
    player.waitForSound("For the portfolio*");
    player.tap("Img_Skip.png");
    player.tap("Img_Skip.png");
    EXPECT_FALSE(game.isPlaying("For the portfolio*"));
    player.wait(1.8s);
    EXPECT_EQ(level->starts, 1);
    // Leaves time for a start or a line that the skip failed to cancel.
    player.wait(20s);
    EXPECT_EQ(level->starts, 1);
    EXPECT_EQ(game.played("For the portfolio*"), 1);
}

TEST_F(StoryPanel, TheClosingCountsTheLevelOpensTheNextAndLeadsToTheMap) {
    for (int number = 0; number < 8; ++number) {
        open(number);
        // The next level is closed first, so that only the closing can have opened it. The last
        // turn, level 7, opens key 8.
        settings::setBool(levelKey(number + 1), false);
        level->panel->levle_End(false);
        // The level is counted between 1.6 and 1.8 seconds after the closing begins, not at once.
        player.wait(1.6s);
        EXPECT_EQ(state.HowManyLevelPlayed, 0);
        player.wait(0.2s);
        EXPECT_EQ(state.HowManyLevelPlayed, 1);
        EXPECT_TRUE(settings::getBool(levelKey(number + 1)));
        player.tapAt({20, 20});
        EXPECT_EQ(level->touches, 0);
        player.hearClosingAndLeave();
        EXPECT_EQ(game.called("showInterstitialAd"), 1);
    }
}

TEST_F(StoryPanel, TheClosingShowsNothingOfASkippedOpening) {
    open(6);
    level->panel->Show_Text();
    player.waitForSound("This party*");
    player.tap("Img_Skip.png");
    player.wait(20s);
    level->panel->levle_End(false);
    player.wait(1s);
    EXPECT_FALSE(player.sees("This party*"));
}

TEST_F(StoryPanel, ADoubleTapOnTheLevelButtonLeavesOnce) {
    open(6);
    level->panel->levle_End(false);
    player.wait(2s);
    player.tap("Setting_Level.png");
    player.tap("Setting_Level.png");
    player.wait(2s);
    EXPECT_EQ(game.called("showInterstitialAd"), 1);
}

TEST_F(StoryPanel, OnlyAPlayerWhoHasWanderedOffIsCalled) {
    open(3);
    for (int i = 0; i < 30; ++i) {
        // Pauses of 25 seconds stay below the 40 after which a call may come, so 750 seconds pass
        // without a sound.
        player.wait(25s);
        player.tapAt(kCentre);
    }
    EXPECT_THAT(game.sounds, IsEmpty());
    const double lastTouch = game.now();
    player.waitForSound("*", 1200s);
    // A call may come after one or several spans of 40 seconds. std::remainder measures to the
    // nearest multiple, so 39.95 gives -0.05 and passes, where a plain modulo would give 39.95.
    EXPECT_NEAR(std::remainder(game.now() - lastTouch, 40), 0, 0.1);
}

}  // namespace
}  // namespace mq::test

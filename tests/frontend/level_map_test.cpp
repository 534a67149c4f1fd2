/*
 * Checks the level map: how it scrolls, which taps open a level, and what its popups and buttons
 * do. Most tests come in through arrive, which places the map at its western end and waits until
 * it takes touches; one walks in from the splash screen to see the opening pan. The horizontal
 * scroll runs from -130 in the west to -894 in the east. Results are read from the shared state,
 * chiefly whichLevel, which stays -1 until a level is opened.
 */
#include "platform/files/settings.h"
#include "support/game_test.h"

namespace mq::test {
namespace {

class LevelMap : public GameTest {
protected:
    // The scroll position is set before prepare is called, so a test may replace it with its own.
    void arrive(const std::function<void()>& prepare = [] {}) {
        game.start(SceneId::LevelScreen, 1, [&] {
            state.LastLevelPoint = {-130, 0};
            prepare();
        });
        player.wait(2.1s);
    }
    // The map moves as a whole, so the position of the background's parent is the scroll.
    float scroll() { return player.find("LS_Background.png").parent()->x(); }
    // Takes the hull of the box after the node's whole transform, so the scaling and scrolling of
    // its parents are counted.
    bool wholeOnScreen(const char* picture) {
        const Node& node = player.find(picture);
        const Rect box = node.toWorldTransform().hull(node.contentBox());
        return box.left() >= 0 && box.right() <= kCanvas.width && box.bottom() >= 0 && box.top() <= kCanvas.height;
    }
};

TEST_F(LevelMap, FromTheSelectionItPansInBeforeItTakesTouches) {
    game.start();
    playSplashAndTitle(player);
    playGirlSelection(player, 2);
    EXPECT_EQ(scroll(), -894);
    player.wait(2.8s);
    // The pan has not finished at this point, so the tap must open nothing: whichLevel is still -1
    // a second later.
    player.tap("LS_LevelNumber1.png");
    player.wait(1s);
    player.look("LevelScreen");
    EXPECT_EQ(scroll(), -130);
    EXPECT_EQ(state.whichLevel, -1);
    EXPECT_EQ(audio::currentMusic(), "level screen music.mp3");
}

TEST_F(LevelMap, ADragMovesTheMapWithinItsEndsAndOpensNoLevel) {
    arrive();
    player.drag("LS_LevelNumber2.png", {-200, 0});
    // A finger's distance is divided by the scale of 0.8: 200 to the left moves the map by 250,
    // from -130 to -380.
    EXPECT_NEAR(scroll(), -130 - 200 / 0.8, 0.01);
    // 700 would move the map by 875, to -1255, so it stops at -894. The drag back would reach -19
    // and stops at -130.
    player.drag("LS_LevelNumber5.png", {-700, 50});
    EXPECT_EQ(scroll(), -894);
    EXPECT_TRUE(wholeOnScreen("LS_LevelName8.png") && wholeOnScreen("LS_LevelNumber8.png"));
    player.look("LevelScreen-east");
    player.drag("LS_LevelNumber4.png", {700, 0});
    EXPECT_EQ(scroll(), -130);
    EXPECT_TRUE(wholeOnScreen("LS_LevelName0.png") && wholeOnScreen("LS_LevelNumber0.png"));
    player.wait(3s);
    EXPECT_EQ(state.whichLevel, -1);
}

TEST_F(LevelMap, ATapStartsAnOpenLevelButNotAClosedOne) {
    arrive([] { settings::setBool(levelKey(2), false); });
    player.tap("LS_LevelNumber2.png");
    EXPECT_EQ(state.whichLevel, -1);
    // Moves the map by 80 / 0.8 = 100, to -230. Opening level 3 stores that place in
    // LastLevelPoint, and the tap on level 1 right after it is ignored.
    player.drag("LS_LevelNumber2.png", {-80, 0});
    player.tap("LS_LevelNumber3.png");
    player.tap("LS_LevelNumber1.png");
    EXPECT_EQ(state.whichLevel, 3);
    EXPECT_NEAR(state.LastLevelPoint.x, -230, 0.01);
}

TEST_F(LevelMap, TheLevelAfterTheLastOnePlayedGlows) {
    arrive([] { state.whichLevel = 2; });
    // Compares addresses: the glow has to be a child of that very number, one above the level last
    // played.
    EXPECT_EQ(player.find("LS_LevelNumber_Glow.png").parent(), &player.find("LS_LevelNumber3.png"));
}

TEST_F(LevelMap, ResetAsksFirstAndThenForgetsTheLook) {
    arrive([] {
        state.IsFirst = true;
        state.MaintainDressupMakeup[Look::Dress] = 4;
    });
    player.tap("Setting_Reset.png");
    player.waitForSound("Are You Sure*");
    player.look("LevelScreen-reset");
    // The question is modal, so this tap must not open a level, and closing it must leave the look
    // alone.
    player.tap("LS_LevelNumber0.png");
    player.tap("Setting_Close.png");
    player.wait(1.6s);
    EXPECT_EQ(state.whichLevel, -1);
    EXPECT_EQ(state.MaintainDressupMakeup[Look::Dress], 4);

    player.tap("Setting_Reset.png");
    player.waitForSound("Are You Sure*");
    player.tap("Setting_Done.png");
    player.waitForScene(SceneId::CharacterSelection, 2s);
    EXPECT_EQ(state.MaintainDressupMakeup[Look::Dress], -1);
    EXPECT_FALSE(state.IsFirst);
}

TEST_F(LevelMap, TheResetQuestionIsNotSpokenOnceItIsTooLate) {
    // Each picture is tapped as soon as it is found, before the question has been spoken.
    // Confirming, closing and opening a level must all cancel the pending sound.
    for (const char* next : {"Setting_Done.png", "Setting_Close.png", "LS_LevelNumber3.png"}) {
        arrive();
        player.tap("Setting_Reset.png");
        player.waitFor(next);
        player.tap(next);
        player.wait(2s);
        EXPECT_EQ(game.played("Are You Sure*"), 0) << next;
    }
}

TEST_F(LevelMap, BackComesTooLateOnceALevelIsTapped) {
    arrive();
    player.tap("LS_LevelNumber3.png");
    player.pressBack();
    player.wait(2s);
    EXPECT_EQ(game.scene(), SceneId::CallingView);
    EXPECT_EQ(audio::currentMusic(), "Phase_08_(Calling_View).mp3");
}

TEST_F(LevelMap, RateUsComesAfterEveryThirdLevel) {
    for (const int played : {2, 3}) {
        arrive([&] { state.HowManyLevelPlayed = played; });
        EXPECT_EQ(player.sees("Setting_Sure.png"), played == 3);
        // The count starts again when the question appears: 2 stays 2, while 3 becomes 0.
        EXPECT_EQ(state.HowManyLevelPlayed, played % 3);
    }
}

TEST_F(LevelMap, HomeAndBackLeadToTheTitle) {
    arrive();
    player.tap("Setting_Home.png");
    player.waitForScene(SceneId::MainScreen, 1.1s);
    arrive();
    player.pressBack();
    player.waitForScene(SceneId::MainScreen, 1.3s);
}

}  // namespace
}  // namespace mq::test

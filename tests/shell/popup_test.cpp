/*
 * Opens each popup over a small level made for the purpose and checks what it does to the level
 * beneath. The level has a drifting star, a looping sound and a touch counter, so a test can tell
 * a frozen level from one that runs but no longer hears touches. Both probes act on the game: one
 * lets time pass and the other taps.
 */
#include "platform/stage/stage.h"
#include "shell/loading/loading_round.h"
#include "shell/overlays/home_button.h"
#include "shell/overlays/level_tap_popup.h"
#include "shell/overlays/update_app_popup.h"
#include "shell/toolkit/toolkit.h"
#include "support/game_test.h"

namespace mq::test {
namespace {

using testing::ElementsAre;
using testing::Field;

/// A level in which a star drifts and a sound loops.
struct BusyLevel : GameLayer {
    // The star and the home button are built by their member initialisers before this body runs,
    // so it can use them although they are declared further down.
    BusyLevel() {
        useWideLayout();
        star->run(forever(moveBy(1, {1, 0})));
        audio::playEffect("object entry.mp3", true);
        EnableTouch();
    }
    bool onTouchesBegan(const Touch& touch) override {
        // Counts before the home button gets its turn, so a press on that button counts as well.
        ++touches;
        return !home->press(touch);
    }

    Sprite* star = createSprite(this, "Rateus_Star.png", {100, 100});
    HomeButton* home = add<HomeButton>(Point{0, 700});
    int touches = 0;
};

class Popups : public GameTest {
protected:
    void SetUp() override {
        game.start(SceneId::None);
        level = game.layer().add<BusyLevel>();
    }
    // Takes a tenth of a second of game time, which counts towards the waits around it. It is true
    // only if the star moved and the sound is playing, so false means that at least one of them
    // stands still.
    bool levelRuns() {
        const float before = level->star->x();
        player.wait(0.1s);
        return level->star->x() > before && game.isPlaying("object entry.mp3");
    }
    bool levelHearsTouches() {
        const int before = level->touches;
        // Near a corner, away from the home button at (0, 700).
        player.tapAt({20, 20});
        return level->touches > before;
    }

    Held<BusyLevel> level{player, "the level"};
};

TEST_F(Popups, HomeOpensOneExitPopupWhichFreezesTheLevelUntilNo) {
    player.tap("Setting_Level.png");
    // The second tap must not open a second popup; the count below expects exactly one picture.
    player.tap("Setting_Level.png");
    player.wait(1.5s);
    player.look("ExitPopup");
    EXPECT_EQ(player.inSight("Exit_Popup.png").size(), 1u);
    EXPECT_FALSE(levelRuns());
    EXPECT_FALSE(levelHearsTouches());

    // Drops the calls made while the popup opened, so that the list below holds those of the
    // answer alone.
    game.forget();
    player.tap({"Exit_PopupBtn.png", 1});
    // The other answer, tapped right after No, must have no effect: the level goes on and no
    // further Java call is made.
    player.tap({"Exit_PopupBtn.png", 0});
    player.wait(1s);
    EXPECT_TRUE(levelRuns());
    EXPECT_THAT(game.javaCalls, ElementsAre(Field(&Event::name, "hideRectAd"), Field(&Event::name, "adshow")));

    player.pressHomeAndAnswer("Yes");
    EXPECT_EQ(game.scene(), SceneId::LevelScreen);
    EXPECT_EQ(game.called("showInterstitialAd"), 1);
}

TEST_F(Popups, NoExitPopupOpensOnALevelThatIsFadingOut) {
    player.tap("Setting_Level.png");
    player.wait(0.5s);
    // The level begins to fade half a second after the tap. The loop still being heard at the end
    // is the sign that no popup froze it.
    stage().replaceScene(std::make_unique<Layer>(), 1);
    player.wait(2s);
    EXPECT_TRUE(game.isPlaying("object entry.mp3"));
}

TEST_F(Popups, TheAnswersMakeRoomForTheCrossPromotionButton) {
    openExitPopup(&*level);
    player.wait(0.1s);
    EXPECT_EQ(player.find({"Exit_PopupBtn.png", 1}).x(), 1027);
    state.MoreAppPath = "MoreAppBtn.png";
    // Set while the popup is already open, so it has to notice the change by itself. The answer
    // then moves 140 to the left, from 1027 to 887.
    state.isMoreAppShowFromService = true;
    player.wait(0.1s);
    EXPECT_EQ(player.find({"Exit_PopupBtn.png", 1}).x(), 887);
    player.tap("MoreAppBtn.png");
    EXPECT_EQ(game.called("MoreAppBTNOnClickListenerF"), 1);
}

TEST_F(Popups, TheLevelExitPopupFreezesByItselfAndAnswersAfterASecond) {
    level->addAt<Levle_Tap_Poup>(500);
    // Right after opening, the level still runs. The freeze must come within the next second,
    // without the level's help.
    EXPECT_TRUE(levelRuns());
    player.wait(1s);
    EXPECT_FALSE(levelRuns());
    EXPECT_EQ(player.find("Img_introdution_Panel.png").parent()->scaleX(), 1);
    player.tap("Setting_Close.png");
    player.wait(1s);
    EXPECT_TRUE(levelRuns());
    EXPECT_TRUE(levelHearsTouches());

    level->addAt<Levle_Tap_Poup>(500);
    // Just past the second after which the popup takes answers.
    player.wait(1.1s);
    player.tap("Setting_Done.png");
    player.waitForScene(SceneId::LevelScreen, 1.2s);
}

TEST_F(Popups, TheUpdatePopupOpensTheStoreOnlyOnYes) {
    // No comes first, so the count of opened links goes from 0 to 1. Unlike the exit popup, this
    // one lets the level run and only keeps touches from it.
    for (const std::string answer : {"No", "Yes"}) {
        level->addAt<UpdateAppPopup>(500);
        player.wait(1.2s);
        player.look("UpdateAppPopup");
        EXPECT_TRUE(levelRuns());
        EXPECT_FALSE(levelHearsTouches());
        player.tap("Update_Btn" + answer + ".png");
        player.waitUntilGone("Update_Popup.png", 0.5s);
        EXPECT_EQ(game.links.size(), answer == "Yes" ? 1u : 0u);
    }
}

TEST_F(Popups, TheSpinnerCoversTheSceneForASecond) {
    LoadingScreenShow();
    EXPECT_FALSE(levelHearsTouches());
    player.wait(1s);
    EXPECT_TRUE(levelHearsTouches());
    // The ad is asked for once, halfway through the spinner's second.
    EXPECT_THAT(game.timesCalled("showInterstitialAd"), ElementsAre(About(0.5)));
}

}  // namespace
}  // namespace mq::test

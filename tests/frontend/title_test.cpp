/*
 * Covers the title screen and the choice of a girl that follows it. The title tests begin seven
 * seconds into the scene, then tap its buttons and look at volumes, sounds, opened links and calls
 * to the Java side. One of them compares rendered pixels to make sure that the play button hides
 * nothing of a dancer. The selection tests start their own scene and check that the first tap
 * decides, whatever is tapped afterwards.
 */
#include <algorithm>
#include <filesystem>

#include "platform/render/render_target.h"
#include "support/game_test.h"

namespace mq::test {
namespace {

using testing::ElementsAre;

class Title : public GameTest {
protected:
    // Also called from within a test to begin again with a fresh title screen.
    void SetUp() override {
        game.start(SceneId::MainScreen);
        player.wait(7s);
    }
};

TEST_F(Title, EachSwitchSilencesItsOwnSoundsAndIsRemembered) {
    player.tap("Setting_MusicOn.png");
    EXPECT_EQ(audio::musicVolume(), 0);
    EXPECT_EQ(audio::effectsVolume(), 1);
    // The music is switched back on while the voices stay off, so the two volumes end up opposite.
    // Leaving for the selection and returning must show the same two states.
    player.tap("Setting_VocalOn.png");
    player.tap("Setting_MusicOff.png");
    EXPECT_EQ(audio::musicVolume(), 1);
    EXPECT_EQ(audio::effectsVolume(), 0);

    player.tap("MS_ButtonPlay.png");
    player.waitForScene(SceneId::CharacterSelection);
    player.tap("Setting_Home.png");
    player.waitForScene(SceneId::MainScreen);
    player.waitFor("Setting_VocalOff.png");
    player.waitFor("Setting_MusicOn.png");
}

TEST_F(Title, PlayGoesToTheMapOnceAGirlIsChosenWithAnAdvertOnlyIfAskedFor) {
    struct Case {
        bool chosen;
        bool advertsOn;
        SceneId next;
        int adverts;
    };
    for (const Case c : {Case{false, true, SceneId::CharacterSelection, 0}, Case{true, false, SceneId::LevelScreen, 0},
                         Case{true, true, SceneId::LevelScreen, 1}}) {
        SetUp();
        state.IsFirst = c.chosen;
        state.isshowFullAdAtLevelScreenFromService = c.advertsOn;
        player.tap("MS_ButtonPlay.png");
        // The second tap must count for nothing: one sound and at most one advert.
        player.tap("MS_ButtonPlay.png");
        player.waitForScene(c.next, 1.5s);
        EXPECT_EQ(game.called("showInterstitialAd"), c.adverts);
        EXPECT_EQ(game.played("play button.mp3"), 1);
    }
}

// The button comes to rest just in front of the dancer on the right, and drawn over her. Through her poses and its
// bounces, nothing of her may lie under what it or its rays cover, from her hair to her sandals.
TEST_F(Title, ThePlayButtonLeavesTheDancerBehindItInSight) {
    // Draws a single node into a target as large as the canvas. The results of several calls
    // therefore match pixel for pixel, and one index means the same place in all of them.
    const auto alone = [](const Picture& picture, const Player& player) {
        RenderTarget target(kCanvas.width, kCanvas.height);
        target.capture(const_cast<Node&>(player.find(picture)));
        return target.pixels();
    };
    const Picture dancer{"Girl_1.json", 0};
    // Makes sure that index 0 is the dancer behind the button; with another one the test would
    // pass without proving anything.
    ASSERT_EQ(player.find(dancer).position(), Point(670, 210));
    // Sixty samples, 0.1 seconds apart, follow her poses and the button's bounces for six seconds.
    for (int frame = 0; frame < 60; ++frame, player.wait(0.1s)) {
        const Pixels her = alone(dancer, player);
        const Pixels button = alone("MS_ButtonPlay.png", player);
        const Pixels rays = alone("MS_ButtonPlayRaysEffect.png", player);
        int hidden = 0;
        int lowest = kCanvas.height;
        int highest = 0;
        // Visits the alpha bytes only: the fourth of each four, starting at index 3.
        for (std::size_t pixel = 3; pixel < her.rgba.size(); pixel += 4) {
            // A pixel counts as hidden when she is at least half opaque there (128 of 255) and the
            // button or its rays reach 160. Soft edges and faint glow are let through.
            if (her.rgba[pixel] < 128 || std::max(button.rgba[pixel], rays.rgba[pixel]) < 160) continue;
            ++hidden;
            // Rows are stored from the top while y grows upwards, so row 0 becomes the highest y.
            // The range is kept for the failure message.
            const int y = kCanvas.height - 1 - static_cast<int>(pixel / 4 / her.width);
            lowest = std::min(lowest, y);
            highest = std::max(highest, y);
        }
        EXPECT_EQ(hidden, 0) << "at " << game.now() << " s, from y " << lowest << " to " << highest;
    }
}

TEST_F(Title, TheSongCanBeHeardAgainOnlyWhenItHasEnded) {
    const std::string song = "Marquelle Runway Dreams.mp3";
    // Brings the clock to about 8.2 seconds, just after the song began at 8, so the first tap must
    // not restart it. One clip length later the song has ended and the same tap plays it.
    player.wait(1.2s);
    player.tap("MS_Title_Android.png");
    player.wait(Seconds(audio::clipLength(song)));
    EXPECT_THAT(game.timesPlayed(song), ElementsAre(About(8)));
    player.tap("MS_Title_Android.png");
    player.waitForSound(song, 0.2s);
}

TEST_F(Title, BackIsLeftToTheJavaSideAndPrivacyOpensOneLink) {
    player.pressBack();
    player.tap("Setting_Privacy.png");
    player.tap("Setting_Privacy.png");
    player.wait(1s);
    EXPECT_EQ(game.called("getInstance"), 1);
    EXPECT_EQ(game.links.size(), 1u);
    EXPECT_EQ(game.scene(), SceneId::MainScreen);
}

TEST_F(Title, TheRateUsPopupIsModalAndEachButtonEndsIt) {
    for (const std::string button : {"Setting_Close.png", "Setting_Later.png", "Setting_Sure.png"}) {
        SCOPED_TRACE(button);
        player.tap("Setting_Rateus.png");
        // A second tap must not open a second popup; the button is found exactly once below.
        player.tap("Setting_Rateus.png");
        player.wait(3s);
        player.look("RateUsLevel");
        ASSERT_EQ(player.inSight(button).size(), 1u);
        // The popup covers the switch, so the music stays on.
        player.tap("Setting_MusicOn.png");
        EXPECT_EQ(state.music, 1);

        // Clears the records, so the counts below belong to this button alone. The next turn taps
        // the title again, which works only if the popup has gone.
        game.forget();
        player.tap(button);
        player.wait(2.6s);
        const bool sure = button == "Setting_Sure.png";
        EXPECT_EQ(game.links.size(), sure ? 1u : 0u);
        EXPECT_EQ(game.called("showMore"), sure ? 0 : 1);
        EXPECT_EQ(game.called("mainScreenTrue"), 1);
    }
}

TEST_F(Title, TheCrossPromotionButtonWaitsForItsSwitchAndItsImage) {
    const std::string image = game.dataFolder + "/promotion.png";
    state.MoreAppPath = image;
    state.isMoreAppShowFromService = true;
    // First the switch is on without an image, then the image is there with the switch off.
    // Neither may show the button; both together must, within 0.1 seconds.
    player.wait(1s);
    state.isMoreAppShowFromService = false;
    std::filesystem::copy_file(game.assetFolder + "/MoreAppBtn.png", image);
    player.wait(1s);
    EXPECT_FALSE(player.sees(image));

    state.isMoreAppShowFromService = true;
    player.waitFor(image, 0.1s);
    player.tap(image);
    EXPECT_EQ(game.called("MoreAppBTNOnClickListenerF"), 1);
}

using GirlSelection = GirlTest;

TEST_P(GirlSelection, TheFirstGirlTappedIsChosenAndPraised) {
    constexpr const char* kPraise[] = {"Delightful choice.mp3", "Dazzling Choice.mp3", "Fascinating Choice.mp3",
                                       "Beautiful Choice.mp3", "Great Choice.mp3"};
    // Begins with the next girl as the current one, 5 being followed by 1, so that the final check
    // proves that the tap changed it.
    game.start(SceneId::CharacterSelection, girl() % 5 + 1);
    player.wait(2.5s);
    // The pictures are counted from 0, the girls from 1.
    player.tap({"Girl_1.json", girl() - 1});
    EXPECT_FALSE(game.isPlaying("Select a girl*"));
    EXPECT_FALSE(player.sees("IndicationHand.png"));
    // This is the next girl, as girl() % 5 counts from 0. Neither she nor the home button may
    // alter the choice or the way to the map.
    player.tap({"Girl_1.json", girl() % 5});
    player.tap("Setting_Home.png");
    player.waitForScene(SceneId::LevelScreen, 5.1s);
    EXPECT_EQ(state.WhichCharacter, girl());
    EXPECT_TRUE(state.IsFirst);
    EXPECT_EQ(game.played(kPraise[girl() - 1]), 1);
}

INSTANTIATE_TEST_SUITE_P(AllGirls, GirlSelection, kAllGirls);

using EarlyChoice = GameTest;

TEST_F(EarlyChoice, APlayerWhoHasChosenIsNotAskedToChoose) {
    game.start(SceneId::CharacterSelection);
    // Taps before the spoken request is due, which must then be dropped.
    player.wait(0.2s);
    player.tapAt(player.inLayer({710, 300}));
    player.wait(2s);
    EXPECT_TRUE(state.IsFirst);
    EXPECT_EQ(game.played("Select a girl*"), 0);
}

}  // namespace
}  // namespace mq::test

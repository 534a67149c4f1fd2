#include <cmath>
#include <filesystem>

#include "support/game_test.h"
#include "support/pack_picture.h"

namespace mq::test {
namespace {

using testing::ElementsAre;

class Title : public GameTest {
protected:
    void SetUp() override {
        game.start(SceneId::MainScreen);
        player.wait(7s);
    }
};

TEST_F(Title, EachSwitchSilencesItsOwnSoundsAndIsRemembered) {
    player.tap("Setting_MusicOn.png");
    EXPECT_EQ(audio::musicVolume(), 0);
    EXPECT_EQ(audio::effectsVolume(), 1);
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
        player.tap("MS_ButtonPlay.png");
        player.waitForScene(c.next, 1.5s);
        EXPECT_EQ(game.called("showInterstitialAd"), c.adverts);
        EXPECT_EQ(game.played("play button.mp3"), 1);
    }
}

// The button comes to rest just in front of a dancer; what lies round it must be its own, or her dress seems part of
// it. That rim is narrow, though: past it only the rays lie over her, and her skirt shows through them.
TEST_F(Title, ThePlayButtonStandsOnANarrowRimOfItsOwn) {
    const Node& button = player.find("MS_ButtonPlay.png");
    const Node& badge = player.find("MS_ButtonPlayRaysEffect.png");
    const Point offset = button.position() - badge.position();
    ASSERT_LT(std::hypot(offset.x, offset.y), 8) << "the button is not in front of its rays";
    const Pixels pixels = packPicture("MS_ButtonPlayRaysEffect.png");
    const float buttonRadius = button.size().width / 2;
    struct Ring {
        float beyond;
        bool hides;
    };
    for (const Ring ring : {Ring{6, true}, Ring{12, true}, Ring{22, false}, Ring{30, false}}) {
        for (int degrees = 0; degrees < 360; degrees += 5) {
            const float radius = buttonRadius + ring.beyond;
            const auto x = static_cast<int>(pixels.width / 2.0f + radius * std::cos(degrees * 3.14159f / 180));
            const auto y = static_cast<int>(pixels.height / 2.0f + radius * std::sin(degrees * 3.14159f / 180));
            if (ring.hides) {
                EXPECT_EQ(alphaAt(pixels, x, y), 255) << degrees << " degrees round, " << ring.beyond << " beyond";
            } else {
                EXPECT_LT(alphaAt(pixels, x, y), 160) << degrees << " degrees round, " << ring.beyond << " beyond";
            }
        }
    }
}

TEST_F(Title, TheSongCanBeHeardAgainOnlyWhenItHasEnded) {
    const std::string song = "Marquelle Runway Dreams.mp3";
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
        player.tap("Setting_Rateus.png");
        player.wait(3s);
        player.look("RateUsLevel");
        ASSERT_EQ(player.inSight(button).size(), 1u);
        player.tap("Setting_MusicOn.png");
        EXPECT_EQ(state.music, 1);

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
    game.start(SceneId::CharacterSelection, girl() % 5 + 1);
    player.wait(2.5s);
    player.tap({"Girl_1.json", girl() - 1});
    EXPECT_FALSE(game.isPlaying("Select a girl*"));
    EXPECT_FALSE(player.sees("IndicationHand.png"));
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
    player.wait(0.2s);
    player.tapAt(player.inLayer({710, 300}));
    player.wait(2s);
    EXPECT_TRUE(state.IsFirst);
    EXPECT_EQ(game.played("Select a girl*"), 0);
}

}  // namespace
}  // namespace mq::test

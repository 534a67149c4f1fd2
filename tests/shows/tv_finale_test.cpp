/*
 * Plays the last level from the map through both page makers to the television finale, then checks
 * the finale by itself. Sounds are followed by adding up clip lengths, so a line is expected
 * exactly where the one before it ends. The finale runs from the news to the Done button, which
 * opens the thanks with its Rate button, and from there Home leads back to the map.
 */
#include "platform/text/label.h"
#include "shell/app/links.h"
#include "shell/toolkit/girls.h"
#include "support/game_test.h"

namespace mq::test {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

constexpr const char* kDone = "Setting_Done.png";
constexpr const char* kHome = "Setting_Level.png";
constexpr const char* kRate = "Rate-Us.png";

class LastLevel : public GirlTest {};

TEST_P(LastLevel, LeadsFromTheMapThroughBothMakersAndTheTvBackToTheMap) {
    game.start(SceneId::LevelScreen, girl());
    player.enterLevel(8);
    playMagazineMaker(player);
    playNewspaperMaker(player);
    playTvFinale(player);
    EXPECT_EQ(game.played("Miss " + std::string(kGirls[girl() - 1].name) + " is the Marquelle*"), 1);
    EXPECT_EQ(state.HowManyLevelPlayed, 0);
    EXPECT_FALSE(state.Tv_view);
}

INSTANTIATE_TEST_SUITE_P(AllGirls, LastLevel, kAllGirls);

class TvFinale : public GameTest {
protected:
    // Starts at the finale and presses Done as soon as it appears, so the caller begins within a
    // second of the popup's arrival.
    void openThanks() {
        game.start(SceneId::TV_View);
        player.waitFor(kDone);
        player.tap(kDone);
        player.waitFor("popup_rate_us.png", 1s);
    }
};

TEST_F(TvFinale, SixOfEachPagePileUpWithWhatTheMakersChose) {
    game.start(SceneId::Magazine_View, 4);
    playMagazineMaker(player);
    playNewspaperMaker(player);
    player.waitFor(kDone);
    for (const char* image : {"russia_Girl_Pos_M_4.png", "russia_Img_used_News_Peper_2.png",
                              "russia_girl_Pos_News_Peper_4.png", "Img_Magazine_Back_Bg_*"}) {
        EXPECT_THAT(player.inSight(image), SizeIs(6)) << image;
    }
    // The wildcard above counts backgrounds of any number. Here each number must have as many
    // texts as backgrounds, so no text lies on another one's background.
    for (const std::string number : {"1", "2", "3", "4", "5"}) {
        EXPECT_THAT(player.inSight("Img_Magazine_Text_" + number + ".png"),
                    SizeIs(player.inSight("Img_Magazine_Back_Bg_" + number + ".png").size()));
    }
}

TEST_F(TvFinale, TheNewsIsReadInTurnAndIsOverWhenDoneComes) {
    game.start(SceneId::TV_View);
    const double start = game.now();
    player.waitFor("Img_News_paper.png");
    EXPECT_NEAR(game.now() - start, 11.3, 0.1);
    // Tapped before Done has appeared. The finale must keep its length, and IsRateUs must still be
    // false at the end.
    player.tapAt(player.inLayer({1096, 678}));
    player.waitFor(kDone);
    EXPECT_THAT(game.now() - start, About(24.7));
    EXPECT_FALSE(state.IsRateUs);

    // The first line starts after 1 s, and each later one when the clip before it ends.
    double due = start + 1;
    for (const char* clip :
         {"Who is going to be the _Marquelle Of The Year__ _01.mp3",
          "Who is going to be the _Marquelle Of The Year__ _045.mp3", "Miss Kira is the Marquelle Of The Year.mp3"}) {
        EXPECT_THAT(game.timesPlayed(clip), ElementsAre(About(due)));
        due += audio::clipLength(clip);
    }
    EXPECT_LT(due, game.now());
}

TEST_F(TvFinale, TheExitPopupHoldsTheShowUntilNo) {
    game.start(SceneId::TV_View);
    player.wait(1.1s);
    player.tap(kHome);
    player.wait(30s);
    EXPECT_FALSE(player.sees("Img_News_paper.png"));
    player.tap({"Exit_PopupBtn.png", 1});
    // Done normally comes at 24.7 s. With 1.1 s played before the popup about 23.6 s remain, so 25
    // s are enough if the show was held and resumed.
    player.waitFor(kDone, 25s);
}

TEST_F(TvFinale, DoneSilencesTheShowAndTheGirlTypesHerThanksAsSheSpeaks) {
    openThanks();
    EXPECT_TRUE(state.IsRateUs);
    EXPECT_THAT(game.loopingEffects(), testing::IsEmpty());
    EXPECT_EQ(audio::currentMusic(), "news music.mp3");

    double due = game.now() + 0.5;
    // The pattern includes the last words, so it matches once the text is fully typed. That moment
    // has to fall at the end of the third clip.
    player.waitFor("Finally, *5 star.");
    for (const std::string number : {"1", "2", "3"}) {
        const std::string clip = "Finally, I achieved my dream_0" + number + ".mp3";
        EXPECT_THAT(game.timesPlayed(clip), ElementsAre(About(due)));
        due += audio::clipLength(clip);
    }
    EXPECT_NEAR(game.now(), due, 0.15);
    const auto& words = dynamic_cast<const Label&>(player.find("Finally, *"));
    EXPECT_THAT(words.text(), SizeIs(234));
    // The text hangs from the top of its label, so its lower edge is the label's upper edge less
    // the text's height. That edge has to stay above the button.
    EXPECT_GT(words.y() + words.size().height / 2 - words.textSize().height, player.find(kRate).boundingBox().top());
}

TEST_F(TvFinale, AfterItsFirstSecondTheThanksTakeEveryTap) {
    openThanks();
    player.wait(0.2s);
    // Comes 0.2 s after the popup, too early to count, so no link may open.
    player.tap(kRate);
    player.wait(1s);
    EXPECT_THAT(game.links, testing::IsEmpty());

    // Done is tapped again under the open popup, and the single Rate button found below shows that
    // no second popup was opened.
    player.tap(kDone);
    player.tap(kRate);
    player.tap(kRate);
    player.wait(1s);
    EXPECT_THAT(game.links, ElementsAre(addressOf(Link::StorePage), addressOf(Link::StorePage)));
    EXPECT_THAT(player.inSight(kRate), SizeIs(1));

    // Answering No first shows that Home can be used again before Yes leaves.
    player.pressHomeAndAnswer("No");
    player.pressHomeAndAnswer("Yes");
    player.waitForScene(SceneId::LevelScreen, 1s);
}

}  // namespace
}  // namespace mq::test

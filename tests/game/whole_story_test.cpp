#include "platform/files/settings.h"
#include "support/game_test.h"

namespace mq::test {
namespace {

using testing::IsEmpty;
using WholeStory = GirlTest;

TEST_P(WholeStory, IsPlayedFromTheSplashThroughAllNineLevels) {
    game.seed = girl();
    game.start();
    playSplashAndTitle(player);
    playGirlSelection(player, girl());

    for (int level = 0; level < kLevelCount; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        // Start-up has opened every level, which would hide an unlock that never comes.
        settings::setBool(levelKey(level + 1), false);
        game.forget();
        playLevel(player, level);

        EXPECT_EQ(settings::getBool(levelKey(level + 1)), level != 8);
        // The gym and the finale are not counted.
        player.wait(2s);
        EXPECT_EQ(player.sees("Setting_Later.png"), level == 3 || level == 6);
        EXPECT_EQ(game.called("showInterstitialAd"), 1);
        EXPECT_EQ(game.called("hideRectAd"), level == 1 || level == 8 ? 1 : 0);
        EXPECT_THAT(game.loopingEffects(), IsEmpty());
    }
    EXPECT_EQ(state.WhichCharacter, girl());
    EXPECT_EQ(state.HowManyLevelPlayed, 1);
    EXPECT_THAT(game.warnings, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(AllGirls, WholeStory, kAllGirls);

}  // namespace
}  // namespace mq::test

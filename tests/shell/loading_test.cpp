/*
 * Opens the loading screen with different codes in the shared state and checks which scene
 * follows, when it does, and what is called or silenced on the way. The function handed to the
 * start sets the state that the loading screen goes by.
 */
#include "support/game_test.h"

namespace mq::test {
namespace {

using Loading = GameTest;

TEST_F(Loading, EachCodeLeadsToItsSceneAfterFourSeconds) {
    using enum SceneId;
    // Codes 101 and 103 share a scene, and with 500 the loading screen is still what shows at the
    // end.
    const std::pair<int, SceneId> routes[] = {
        {100, BodyBackPartView},    {101, FaceSpaView},  {102, UnderArmsView}, {103, FaceSpaView},
        {104, News_Peper_view},     {105, TV_View},      {106, DressupView},   {999, LevelScreen},
        {1001, CharacterSelection}, {500, LoadingScreen}};
    for (const auto& route : routes) {
        SCOPED_TRACE(route.first);
        game.start(LoadingScreen, 1, [&] { state.WhichSubLevel = route.first; });
        // The two waits enclose the change: nothing at 3.9 seconds, done by 4.1.
        player.wait(3.9s);
        EXPECT_EQ(game.scene(), LoadingScreen);
        player.wait(0.2s);
        EXPECT_EQ(game.scene(), route.second);
        EXPECT_EQ(game.called("showInterstitialAd"), route.first == 999 ? 1 : 0);
    }
    player.look("LoadingScreen");
}

// An even level that has been played takes the place of the map's cross-promotion for one visit.
TEST_F(Loading, AfterAnEvenLevelTheMapHoldsBackItsCrossPromotion) {
    for (const int level : {-1, 0, 1, 2, 7, 8}) {
        SCOPED_TRACE(level);
        game.start(SceneId::LoadingScreen, 1, [&] {
            state.WhichSubLevel = Destination::LevelMap;
            state.whichLevel = level;
        });
        player.waitForScene(SceneId::LevelScreen, 4.6s);
        player.wait(1.5s);
        // Holds for 2 and 8 only. Zero is even too, but it stands for no played level, hence the
        // first condition.
        const bool heldBack = level > 0 && level % 2 == 0;
        EXPECT_EQ(game.called("showMore"), heldBack ? 0 : 1);
        EXPECT_FALSE(state.IsRateUsShow);
    }
}

TEST_F(Loading, ItSilencesTheSceneBeforeAndTheSpinnersCodeRemovesIt) {
    game.start(SceneId::LoadingScreen, 1, [] {
        state.WhichSubLevel = Destination::Spinner;
        audio::playEffect("object entry.mp3", true);
    });
    // The pattern matches any sound, so the loop started before the screen must be gone.
    EXPECT_FALSE(game.isPlaying("*"));
    player.waitUntilGone("Loading_BgAdroid.png", 4.1s);
}

}  // namespace
}  // namespace mq::test

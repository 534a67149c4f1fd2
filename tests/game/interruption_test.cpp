#include "game/every_scene.h"
#include "platform/stage/stage.h"

namespace mq::test {
namespace {

using Interrupted = SceneTest;

/// Where everything is and how it looks, for telling whether anything has moved.
std::vector<float> pose() {
    std::vector<float> numbers;
    stage().runningScene()->walk([&](const Node& node) {
        const Rect box = node.boundingBox();
        numbers.insert(numbers.end(), {box.left(), box.top(), box.size.width, static_cast<float>(node.opacity())});
    });
    return numbers;
}

TEST_P(Interrupted, HomeFreezesTheSceneUntilNoAndLeavesOnYes) {
    open();
    player.wait(1.5s);
    if (player.sees("Img_Skip.png")) player.hearOpening();
    player.wait(8s);

    player.tap("Setting_Level.png");
    player.waitUntilStill("Exit_Popup.png", 2s);
    const auto frozen = pose();
    player.wait(3s);
    EXPECT_EQ(pose(), frozen);
    EXPECT_FALSE(game.isPlaying("*"));
    player.tap({"Exit_PopupBtn.png", 1});
    player.waitUntilGone("Exit_Popup.png", 1s);
    stage().runningScene()->walk([](const Node& node) { EXPECT_FALSE(node.paused()); });

    player.wait(1s);
    player.pressHomeAndAnswer("Yes");
    const bool pastTheMall = scene() == SceneId::PhotoShootView || scene() == SceneId::AlbumView;
    EXPECT_EQ(game.scene(), pastTheMall ? SceneId::ShoppingMallView : SceneId::LevelScreen);
    player.wait(3s);
    EXPECT_THAT(game.loopingEffects(), testing::IsEmpty());
}

TEST_P(Interrupted, ItCanBePlayedToItsEndThroughTripsToTheBackground) {
    open();
    int steps = 0;
    // A trip with a finger down ends its touch, which a child would then begin again; a walkthrough does not.
    player.step = [&] {
        stage().step();
        if (++steps < 500 || player.fingerDown()) return;
        steps = 0;
        game::enterBackground();
        const auto frozen = pose();
        for (int i = 0; i < 30; ++i) stage().step();
        EXPECT_EQ(pose(), frozen);
        EXPECT_FALSE(game.isPlaying("*"));
        game::enterForeground();
    };
    playScene(player);
    EXPECT_NE(game.scene(), scene());
}

INSTANTIATE_TEST_SUITE_P(Every, Interrupted, everySceneOfALevel(), sceneName);

}  // namespace
}  // namespace mq::test

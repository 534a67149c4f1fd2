/*
 * Goes from the splash screen through the title to the level map, picking a girl on the way.
 */
#include "support/walkthroughs.h"

namespace mq::test {

void playSplashAndTitle(Player& player) {
    player.look("SplashScreen");
    player.waitForScene(SceneId::MainScreen);
    player.wait(11s);
    player.look("MainScreen");
    player.tap("MS_ButtonPlay.png");
    player.waitForScene(SceneId::CharacterSelection);
}

void playGirlSelection(Player& player, int girl) {
    player.waitFor("IndicationHand.png");
    player.look("CharacterSelection");
    // Girls are numbered from 1 but matches from 0, so girl 1 is index 0.
    player.tap({"Girl_1.json", girl - 1});
    player.waitForScene(SceneId::LevelScreen);
}

}  // namespace mq::test

/*
 * Plays the magazine maker, the newspaper maker and the television finale. The two makers share
 * one routine and differ in the picture thumbnail they tap and the scene they lead to. The finale
 * mostly watches, then presses Done and leaves from the rating view through the home button.
 */
#include "support/walkthroughs.h"

namespace mq::test {
namespace {

/// Tries a second picture and three poses, the last of them on the second page, and presses Next.
void designPage(Player& player, const std::string& pictureThumbnail, SceneId nextScene) {
    // Read at the start, so the three pictures carry the name of the scene being designed.
    const std::string scene = player.game.sceneName();
    player.waitUntilStill("*Girl_Pos_M_Thumb_3.png");
    player.look(scene + "-start");
    // The arrows share one picture name; index 3 is the fourth match. It comes last in the list
    // below, because the fourth pose is tapped after the page has turned.
    const Picture poseBottomArrow{"Magazine_View_next.png", 3};
    for (const Picture& picture : {Picture(pictureThumbnail), Picture("*Girl_Pos_M_Thumb_2.png"),
                                   Picture("*Girl_Pos_M_Thumb_3.png"), poseBottomArrow}) {
        player.tap(picture);
        player.wait(1.6s);
    }
    player.look(scene + "-middle");
    player.tap("*Girl_Pos_M_Thumb_4.png");
    player.wait(1.6s);
    player.look(scene + "-end");
    player.tap("Setting_Next.png");
    player.waitForScene(nextScene, 8s);
}

}  // namespace

void playMagazineMaker(Player& player) { designPage(player, "Img_MAgazine_Thumb_3.png", SceneId::News_Peper_view); }

void playNewspaperMaker(Player& player) { designPage(player, "*News_Peper_Photo_2.png", SceneId::TV_View); }

void playTvFinale(Player& player) {
    player.wait(6.8s);
    player.look("TV_View-start");
    player.wait(2.2s);
    player.look("TV_View-middle");
    player.waitFor("Setting_Done.png", 20s);
    player.wait(0.5s);
    player.look("TV_View-end");
    player.tap("Setting_Done.png");
    player.waitFor("Finally, *5 star.");
    player.look("rate_us_View");
    player.pressHomeAndAnswer("Yes");
    player.waitForScene(SceneId::LevelScreen, 2s);
}

}  // namespace mq::test

/*
 * Picks the walkthrough for whatever scene the game is in, and chains these into whole levels.
 * playLevel enters a level from the map, and playUntilMap plays scene after scene until the map is
 * back, following the game's own order and keeping no list of it. prepareFor sets up what a scene
 * would otherwise inherit from those before it, for tests that start in the middle.
 */
#include "platform/files/files.h"
#include "platform/render/screen.h"
#include "shell/app/game_state.h"
#include "shell/toolkit/text.h"
#include "support/walkthroughs.h"

namespace mq::test {

void prepareFor(SceneId scene) {
    // The loading screen reads its destination from the shared state, so one is set before it
    // opens.
    if (scene == SceneId::LoadingScreen) state.WhichSubLevel = Destination::LevelMap;
    // The album is the one scene here that needs files, namely the photos that a shoot would have
    // left.
    if (scene != SceneId::AlbumView) return;
    // Four bytes a pixel, all 255, make a plain white opaque photo: 4 * 462 * 384 = 709632 bytes.
    const Pixels photo{462, 384, std::vector<std::uint8_t>(4 * 462 * 384, 255)};
    for (const std::string& name : numbered("PhotoViewImages%d.png", 1, 10))
        screen::savePng(photo, files::writableFolder() + name);
}

void playScene(Player& player) {
    // Every call returns, so one scene is played and the caller looks again at where the game has
    // gone.
    switch (player.game.scene()) {
        using enum SceneId;
        case SplashScreen:
        case MainScreen: return playSplashAndTitle(player);
        case CharacterSelection: return playGirlSelection(player, 1);
        case LevelScreen: return player.enterLevel(0);
        case LoadingScreen:
            // The loading screen may lead to different scenes, so this waits for it to end and
            // then for whichever scene has followed.
            player.waitUntil(
                "the next scene", [&] { return player.game.scene() != LoadingScreen; }, 5s);
            return player.waitForScene(player.game.scene());
        case ReadingMagazine: return playReading(player);
        case ComputerView: return playComputer(player);
        case GymViewNew: return playGym(player);
        case GymView:
            player.hearOpening();
            player.wait(10s);
            // This gym is watched for ten seconds and left through the home button.
            return player.pressHomeAndAnswer("Yes");
        case BodyBackPartView: return playBackSpa(player);
        case FaceSpaView: return playFaceSpa(player);
        case UnderArmsView: return playUnderArms(player);
        case ShoppingMallView: return playMall(player);
        case PhotoShootView: return playPhotoShoot(player);
        case AlbumView: return playAlbum(player);
        case CallingView: return playCall(player);
        case InterViewQueAns: return playInterview(player);
        case African_Makeup:
        case Chinese_Makeup:
        case Indian_Makeup:
        case Russian_Makeup:
        case UK_Makeup: return playMakeup(player);
        case DressupView: return playDressUp(player);
        case Junior_Ramp_Walk: return playFirstShow(player);
        case PartyView: return playParty(player);
        case Final_Ream_Walk: return playFinalShow(player);
        case Magazine_View: return playMagazineMaker(player);
        case News_Peper_view: return playNewspaperMaker(player);
        case TV_View: return playTvFinale(player);
        // Without this case, a game with no scene would pass through silently.
        case None: player.fail("there is no scene to play");
    }
}

void playUntilMap(Player& player) {
    // The scene is read again after each walkthrough. If the map is already open, nothing is
    // played.
    for (int played = 0; player.game.scene() != SceneId::LevelScreen; ++played) {
        // The limit turns an endless circle of scenes into a failure: twenty may be played, and a
        // twenty-first is refused.
        if (played == 20) player.fail("the scenes of the level lead round and round, never to the map");
        playScene(player);
    }
}

void playLevel(Player& player, int level) {
    // Entering comes first, since playUntilMap would stop at once while the map is still open.
    player.enterLevel(level);
    playUntilMap(player);
}

}  // namespace mq::test

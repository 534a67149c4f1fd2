#pragma once

#include "support/player.h"

// How each scene is played to its end, by touches alone and for any girl, seed and look. Each starts just after the
// scene's fade and returns just after the fade into the scene that follows, which for a level's last scene is the map.
namespace mq::test {

void playSplashAndTitle(Player& player);
void playGirlSelection(Player& player, int girl);

void playReading(Player& player);
void playComputer(Player& player);

/// Leaves through the home button.
void playGym(Player& player);
void playBackSpa(Player& player);
/// All four steps.
void playFaceSpa(Player& player);
void playUnderArms(Player& player);

void playMall(Player& player);
void playPhotoShoot(Player& player);
void playAlbum(Player& player);

void playCall(Player& player);
void playInterview(Player& player);

void playMakeup(Player& player);
void playDressUp(Player& player);

void playFirstShow(Player& player);
void playParty(Player& player);
void playFinalShow(Player& player);

void playMagazineMaker(Player& player);
void playNewspaperMaker(Player& player);
/// Leaves the thank-you view through its home button.
void playTvFinale(Player& player);

/// Leaves behind what the scenes before this one would have: a destination for the loading scene, photos for the album.
void prepareFor(SceneId scene);
/// Whichever is open.
void playScene(Player& player);
void playUntilMap(Player& player);
/// From the map back to the map.
void playLevel(Player& player, int level);

}  // namespace mq::test

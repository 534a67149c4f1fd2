/*
 * Plays the two fashion shows, which differ in the place the player's girl has among five walkers.
 * Each walker is tapped through her poses when the hand appears, and pictures are taken for the
 * player's girl alone. Both shows end in the same closing, where the last walker is tapped until
 * she greets and the walk back follows.
 */
#include "support/walkthroughs.h"

namespace mq::test {
namespace {

constexpr const char* kHand = "IndicationHand.png";
constexpr const char* kGirl = "Girl_1.json";
constexpr int kWalkers = 5;
constexpr int kTapsPerWalk = 5;

/// The walker is in front of all other girls.
void tapWalker(Player& player) { player.tapAt(player.pointOf(*player.inSight(kGirl).back())); }

void playWalks(Player& player, const std::string& scene, int playersPlace) {
    // Places count from 1, like playersPlace.
    for (int place = 1; place <= kWalkers; ++place) {
        if (place == playersPlace) {
            // She is first seen from behind and then from the front, so the entrance is timed from
            // her turn.
            player.waitFor("Girl_1_Back.json");
            player.waitFor(kGirl);
            player.wait(1.4s);
            player.look(scene + "-entrance");
            player.wait(2.5s);
            player.look(scene + "-walk");
        }
        for (int tap = 1; tap <= kTapsPerWalk; ++tap) {
            // The hand shows that the next pose may be asked for; a tap without waiting for it
            // could come too early.
            player.waitFor(kHand);
            if (place == playersPlace) player.look(scene + "-pose-" + std::to_string(tap));
            tapWalker(player);
        }
        // The next walker uses the same picture name, so this one must be gone before the loop
        // goes on.
        player.waitUntilGone(kGirl);
        player.wait(1s);
        if (place == playersPlace) player.look(scene + "-turn");
    }
}

void playClosing(Player& player, const std::string& scene) {
    // Index 4 is the fifth match, so this waits until five girls are in sight together.
    player.waitFor({kGirl, kWalkers - 1});
    player.wait(8s);
    player.look(scene + "-last-walks");
    player.waitFor("F_R_W_dim_Light_4.png");
    player.wait(1s);
    player.look(scene + "-iris");
    player.wait(3s);
    player.look(scene + "-finale");
    player.waitFor(kHand);
    player.look(scene + "-greeting");
    // In the first show the hand comes a moment before she is ready.
    for (int tries = 0; player.sees(kHand); ++tries) {
        // Forty tries half a second apart give her about twenty seconds to respond before the test
        // fails.
        if (tries == 40) player.fail("the last walker does not greet");
        player.wait(0.5s);
        tapWalker(player);
    }
    player.waitFor("Boy_Back.json");
    player.wait(2s);
    player.look(scene + "-walk-back");
    player.hearClosingAndLeave();
}

void playShow(Player& player, int playersPlace) {
    const std::string scene = player.game.sceneName();
    player.hearOpening();
    player.look(scene + "-start");
    playWalks(player, scene, playersPlace);
    playClosing(player, scene);
}

}  // namespace

// The player's girl walks third here, between other girls, and last in the final show.
void playFirstShow(Player& player) { playShow(player, 3); }

void playFinalShow(Player& player) { playShow(player, 5); }

}  // namespace mq::test

#pragma once

#include <string>

#include "platform/audio/audio.h"

namespace mq {

class Node;

/// Ids for `play_BG_Music`.
namespace Music {
enum Id : int {
    Title,
    LevelMap,
    GirlSelection,
    Reading,
    Gym,
    Spa,
    Mall,
    Call,
    Interview,
    Makeup,
    Party,
    Dance,
    RampWalk,
    RampWalkAgain,
    News,
    Magazine,
};
}  // namespace Music

/// An unknown id leaves the music that is playing.
void play_BG_Music(int id);

/// Items, thumbnails, girls and map points.
void TapSound();
void TapButtonSound();
void PopupOpenSound();
void PopupCloseSound();
void PutSound();
void ToolEntrySound();
/// One of the four "sparkle" sounds.
void playSparkleSound();
void PlaySparkle();
void penal_Tool_come_sound(Node* node, int seconds);

/// Plays a voice line in place of the one in `TagVocal`, and returns its length in seconds.
float PlayVocal(const std::string& file);
/// Stops the voices and then every other effect.
void stopAllSounds();

/// The gate of the voices that nobody asked for. It opens one time in three, and only while the running scene's root
/// runs no action; it then keeps the root busy for three seconds.
bool takeTurnToSpeak();
void Appreciation();
void Appreciation_Dressup_Makup();

}  // namespace mq

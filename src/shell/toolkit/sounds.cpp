/*
 * Plays the music, the short effects and the voice lines. Voice lines go through `speak`, which
 * keeps the playing line's id in the shared game state so that the next can cut it off. Praise
 * must first win a turn from `takeTurnToSpeak`, whereas `PlayVocal` speaks at once.
 */
#include "shell/toolkit/sounds.h"

#include <array>

#include "platform/actions/actions.h"
#include "platform/core/random.h"
#include "platform/stage/stage.h"
#include "shell/app/game_state.h"
#include "shell/bridge/demo_class.h"
#include "shell/toolkit/text.h"

namespace mq {
namespace {

// Indexed by `Music::Id`, so the order must match the enum. The repeated files hold their places:
// `Title` (0), `RampWalk` (12) and `RampWalkAgain` (13) share one track, as do `Mall` (6) and
// `Magazine` (15).
constexpr std::array kMusic{
    "ramp walk music.mp3",
    "level screen music.mp3",
    "Phase_01_(Choose_Your_Girl).mp3",
    "Phase_02_(Reading_Magzin_View).mp3",
    "Phase_04_(Gym_and_spa_Story)_GYM.mp3",
    "Phase_04_(Gym_and_spa_Story)_SPA.mp3",
    "Phase_06_(Photo_Shoot_View).mp3",
    "Phase_08_(Calling_View).mp3",
    "Phase_09_(Interview_Question_Answer_View).mp3",
    "Phase_10_(Makeup_View).mp3",
    "Phase_13_(Party_View).mp3",
    "Phase_14_(Dancing_View).mp3",
    "ramp walk music.mp3",
    "ramp walk music.mp3",
    "news music.mp3",
    "Phase_06_(Photo_Shoot_View).mp3",
};

using PraiseClips = std::array<const char*, 15>;

// A list must fill all 15 places, since any left out would be null pointers that the random draw
// could pick.
constexpr PraiseClips kPraise{"awesome.mp3",     "fantatic.mp3",   "favourite.mp3", "good one.mp3",
                              "lovely.mp3",      "marvellous.mp3", "nice.mp3",      "so different.mp3",
                              "splended.mp3",    "stylish.mp3",    "superb.mp3",    "that's perfect.mp3",
                              "very unique.mp3", "wonderful.mp3",  "wow.mp3"};

constexpr PraiseClips kMakeoverPraise{"Adorable.mp3",  "Amazing.mp3",     "Attractive.mp3", "Awesome.mp3",
                                      "Beautiful.mp3", "Bravo.mp3",       "Delightful.mp3", "Excellent.mp3",
                                      "Fabulous.mp3",  "Fantastic.mp3",   "Great.mp3",      "Impressive.mp3",
                                      "Lovely.mp3",    "Magnificent.mp3", "Marvelous.mp3"};

void speak(const std::string& file) {
    // The old line is stopped before its id is overwritten; afterwards nothing here could tell
    // which sound it was.
    audio::stopEffect(state.TagVocal);
    state.TagVocal = audio::playEffect(file);
}

void praise(const PraiseClips& clips) {
    if (takeTurnToSpeak()) speak(random::pick(clips));
}

}  // namespace

void play_BG_Music(int id) {
    // `std::ssize` is signed, so the comparison with `id` involves no conversion to unsigned.
    if (id >= 0 && id < std::ssize(kMusic)) audio::playMusic(kMusic[id]);
}

void TapSound() { audio::playEffect("common tap.mp3"); }
void TapButtonSound() { audio::playEffect("new other button.mp3"); }
void PopupOpenSound() { audio::playEffect("window pop up open.mp3"); }
void PopupCloseSound() { audio::playEffect("window pop up close.mp3"); }
void PutSound() { audio::playEffect("put sound.mp3"); }
void ToolEntrySound() { audio::playEffect("tool entry.mp3"); }
void playSparkleSound() { audio::playEffect(getFormatedString("sparkle %d.mp3", 1 + random::below(4))); }
// One time in four the first, otherwise the second.
void PlaySparkle() { audio::playEffect(random::below(4) == 0 ? "Sparkle 2.mp3" : "Sparkle 3.mp3"); }

void penal_Tool_come_sound(Node* node, int seconds) {
    node->after(static_cast<float>(seconds), [] { audio::playEffect("object entry.mp3"); });
}

float PlayVocal(const std::string& file) {
    speak(file);
    return demoClass::GetSoundDuration(file);
}

void stopAllSounds() {
    for (const audio::SoundId voice : {state.TagVocal, state.TagVocalIdle, state.VocalPlay}) audio::stopEffect(voice);
    audio::stopAllEffects();
}

bool takeTurnToSpeak() {
    Node* root = stage().runningScene();
    // The draw comes first, so a lost draw leaves the root untouched. Any action on the root
    // closes the gate, whoever started it.
    if (random::below(3) != 1 || !root || root->runsAction()) return false;
    // This wait is itself the action that `runsAction` sees, and so shuts out further requests
    // until it ends.
    root->run(wait(3));
    return true;
}

void Appreciation() { praise(kPraise); }
void Appreciation_Dressup_Makup() { praise(kMakeoverPraise); }

}  // namespace mq

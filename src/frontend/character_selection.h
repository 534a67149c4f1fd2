#pragma once

#include "platform/audio/audio.h"
#include "platform/skeleton/skeleton.h"
#include "shell/overlays/hint_animation.h"
#include "shell/toolkit/game_layer.h"
#include "shell/toolkit/girls.h"

namespace mq {

/// The five girls side by side on a stage; a tap chooses one.
class CharacterSelection : public GameLayer {
public:
    CharacterSelection();

    bool onTouchesBegan(const Touch& touch) override;

    /// For girl 1 to 5; empty for any other number.
    static std::string getAnimationName(const std::string& base, int girl);
    /// A height on the floor, drawn between `range.x` and 50 below (direction 1) or above `range.y`.
    static float getFloorLightPOS(int direction, Point range);

private:
    void createLights();
    void createCharacter();
    void EntryVocal();
    void silenceEntryVoice();
    void IdleAnimation(int index);
    void Appriciation();
    void choose(int index);
    void goHome();

    HintAnimation* hint_ = nullptr;
    Sprite* home_ = nullptr;
    PerGirl<Skeleton*> girls_{};
    PerGirl<Sprite*> tapAreas_{};
    audio::SoundId entryVoice_ = 0;
};

}  // namespace mq

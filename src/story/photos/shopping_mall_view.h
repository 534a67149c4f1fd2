#pragma once

#include "frontend/level_scene.h"
#include "shell/overlays/particle_setup.h"

namespace mq::story {

/// Level 2 opens in the mall, where the player finds the photo studio. The level's later scenes exit to here.
class ShoppingMallView : public LevelScene, public LevelOpener {
public:
    ShoppingMallView();

    void startLevel() override { ViewStart(); }
    void CompletePhase();
    bool onTouchesBegan(const Touch& touch) override;

private:
    void ViewStart();
    void EntryVocal();
    void IdleHintEffect();
    void enterStudio();

    ParticleSetup* particles_ = nullptr;
    Sprite* overlay_ = nullptr;
    Sprite* studio_ = nullptr;
    audio::SoundId entryVoice_ = 0;
};

}  // namespace mq::story

#pragma once

#include "shell/overlays/particle_setup.h"
#include "spa/gym/gym_scene.h"

namespace mq::spa {

/// The workout, which plays by itself. Each of three exercises first fills the screen, on its stage, and then goes on
/// in a pane of its own; a cover hides the panes that are still empty.
class GymViewNew : public GymScene {
public:
    GymViewNew();

    void ViewStart() { ShowExercies1(); }
    void CompletePhase() { particles_->ResetParticle(true, kCentre, 1); }

    void startLevel() override { ViewStart(); }
    bool onTouchesBegan(const Touch& touch) override { return !pressCornerButton(touch); }

private:
    void ShowExercies1();
    void ShowExercies2();
    void ShowExercies3();
    void IdleAnimationCycle();
    void finishWorkout();

    /// A layer that hides all beneath it behind a copy of the gym.
    Layer* addStage(int zOrder);
    /// A layer that is cut to the stencil's shape, and is at scale 0 until it opens.
    Layer* addPane(const std::string& stencilImage, Point stencilPosition, int stencilZOrder);
    Sprite* addLine(float x);
    void playExerciseSound(const std::string& file, bool loop);
    Action rowingStroke(const std::string& clip);

    ParticleSetup* particles_ = nullptr;
    Layer* coverLayer_ = nullptr;
    Sprite* cover_ = nullptr;
    Sprite* leftLine_ = nullptr;
    Sprite* rightLine_ = nullptr;
    Skeleton* stageCyclist_ = nullptr;
    audio::SoundId exerciseSound_ = 0;
};

}  // namespace mq::spa

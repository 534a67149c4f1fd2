#pragma once

#include <string>
#include <vector>

#include "party/dance/move_column.h"
#include "platform/render/progress_bar.h"
#include "platform/skeleton/skeleton.h"
#include "shell/overlays/particle_setup.h"
#include "shell/toolkit/game_layer.h"

namespace mq::party {

/// The dance, a layer over the party. Each move that the player picks fills the bar a little; the pick after it is
/// full ends the dance.
class Dance_view : public GameLayer {
public:
    Dance_view();

    bool onTouchesBegan(const Touch& touch) override;

private:
    void addGirl();
    void EntryEffect();
    void Step1();
    void pressedHome();
    void pick(int move);
    void ExitEffect();
    void Step2();
    /// Plays the frames of the magic swirl, and gives their length.
    float swirl(const std::vector<std::string>& frames, float secondsPerFrame, float pause, void (Dance_view::*then)());

    ParticleSetup* particles_ = nullptr;
    Sprite* home_ = nullptr;
    Sprite* wall_ = nullptr;       ///< While it runs an action the layer ignores touches.
    ProgressBar* mask_ = nullptr;  ///< The girl shows as far up as it is filled.
    Skeleton* girl_ = nullptr;
    MoveColumn* moves_ = nullptr;
    ProgressBar* progress_ = nullptr;
    Sprite* swirl_ = nullptr;
};

}  // namespace mq::party

#pragma once

#include <optional>

#include "shows/ramp/final_theatre.h"
#include "shows/ramp/line_up.h"
#include "shows/ramp/ramp_walk.h"

namespace mq::shows {

/// The final show, which the player's girl closes as its winner. Built while `state.Tv_view` is set, it is the picture
/// on the TV instead: she poses alone for ever, and the layer needs nothing from its parent but a place and a scale.
class Final_Ream_Walk : public RampWalk {
public:
    Final_Ream_Walk();

    void LevelScreenReplace();

private:
    FinalTheatre& house() const { return static_cast<FinalTheatre&>(theatre()); }

    void TV_view_Method();
    void Ex_Girl();
    void Last_Walk_Effeft() override;
    void Effect_Win_Game();
    void end_Proess();
    void walkBack() override;

    std::optional<LineUp> lineUp_;  ///< Not on television.
    ParticleSetup* celebration_ = nullptr;
};

}  // namespace mq::shows

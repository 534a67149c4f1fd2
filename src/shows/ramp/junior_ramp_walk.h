#pragma once

#include "shows/ramp/first_theatre.h"
#include "shows/ramp/line_up.h"
#include "shows/ramp/ramp_walk.h"

namespace mq::shows {

/// The first fashion show. The player's girl walks third, and a rival closes it.
class Junior_Ramp_Walk : public RampWalk {
public:
    Junior_Ramp_Walk();

    void Start_Vocal() override;

private:
    FirstTheatre& house() const { return static_cast<FirstTheatre&>(theatre()); }

    LineUp Lest_Walk_All_Girl();
    void Last_Walk_Effeft() override;
    void Finel_Effect();
    void end_Proess();
    void startClosingWalk();
    void greetWithHosts();
    void walkBack() override;

    LineUp lineUp_;
    ParticleSetup* celebration_ = nullptr;
};

}  // namespace mq::shows

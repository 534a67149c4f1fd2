#pragma once

#include "shows/ramp/theatre.h"

namespace mq::shows {

/// The house of the first show: lit steps, and spotlights along the ceiling.
class FirstTheatre : public Theatre {
public:
    FirstTheatre();

    /// Holds the ceiling's lights still, aimed at the doors.
    void aimLights();
    void swingLights();
    /// Moves what lies behind the doors a little to the right.
    void shiftBackstage();

private:
    void addWallLights();
    void addStairLights();
    void addCeilingLights();
    void clickCamera() override;

    Sprite* backFloor_ = nullptr;
    std::vector<Sprite*> ceilingLights_;
    std::vector<Sprite*> upperRays_;
    int flashesSinceClick_ = 0;
};

}  // namespace mq::shows

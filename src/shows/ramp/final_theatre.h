#pragma once

#include <string>

#include "shows/ramp/theatre.h"

namespace mq::shows {

/// The house of the final show: chasing lamps, sweeping rays and a mirror ball.
class FinalTheatre : public Theatre {
public:
    FinalTheatre();

    /// The rays go dark, turn back to rest, and come on again there.
    void blackOutRays();
    void swingRaysAgain();
    /// Sends pools of light wandering over the ramp.
    void startFloorLights();
    void fadeFloorLights();
    /// Lifts the floor lamps' beams over the line-up.
    void raiseLightStands();

    /// Loops the pictures `prefix` 1 to `count`, and then the first once more if `closeLoop`.
    static void Create_Fram_animaion(Node* node, const std::string& prefix, int count, bool closeLoop);

private:
    void addChasingLights();
    void addRays();
    void addLampRow(std::span<const Point> positions, std::size_t firstLit);
    void addOverhead() override;
    void clickCamera() override;
    bool hushed() const override;

    std::vector<Sprite*> rays_;
    std::vector<Sprite*> lightStands_;
    std::vector<Sprite*> floorLights_;
    int flashCount_ = 0;
};

}  // namespace mq::shows

#pragma once

#include <vector>

#include "platform/input/touch.h"
#include "platform/render/sprite.h"

namespace mq::story {

/// The buttons that are thrown up from below the screen. One in three is a camera; the others are only for fun.
class AirButtons {
public:
    explicit AirButtons(Node& scene) : scene_(scene) {}

    void startThrowing();
    /// Those in the air finish their jumps.
    void stopThrowing();

    /// Catches the oldest camera under the touch, and tells whether there was one.
    bool catchCamera(const Touch& touch);
    /// Bursts the oldest cheer and the oldest heart under the touch.
    void catchOthers(const Touch& touch);

private:
    using Flock = std::vector<Watched<Sprite>>;

    void createAirButtons();
    void toss(Flock& flock, const std::string& image);
    static Sprite* freezeFirstHit(const Flock& flock, const Touch& touch);
    void burst(Sprite* button);
    void floatPraiseFrom(Point position);

    Node& scene_;
    Flock cameras_;
    Flock cheers_;
    Flock hearts_;
};

}  // namespace mq::story

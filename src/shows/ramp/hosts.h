#pragma once

#include "shows/ramp/model.h"

namespace mq::shows {

/// The boys who lead the last girl down the ramp. Each view has two of them on one spot, so that she can walk between
/// their z-orders: boy A of the front view is an upper body only.
class Hosts {
public:
    struct Layout {
        Point atDoors;
        int frontZ;
        int backAZ;
        bool hidesSleeve;
    };

    /// All four start hidden.
    Hosts(Node& theatre, const Layout& layout);

    void appear(float seconds);
    /// Boy A joins the girl's z-order, in front of her, and boy B goes just behind.
    void flank(int girlZ);
    /// They take about as long as the girl does. Gives the seconds.
    float Boy_Girl_Walk(const Model& girl, Mark goal);
    /// Boy B alone stays in sight.
    void sayHello();
    /// Turns them round and walks them to the doors.
    void walkBack(int zOrderA, int zOrderB, float seconds, Point goal);
    /// Boy B faces the audience again.
    void takeLastPlace(Point position);

private:
    void idle_Animaino();

    Skeleton* frontA_ = nullptr;
    Skeleton* frontB_ = nullptr;
    Skeleton* backA_ = nullptr;
    Skeleton* backB_ = nullptr;
};

}  // namespace mq::shows

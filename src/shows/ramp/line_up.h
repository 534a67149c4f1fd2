#pragma once

#include <functional>

#include "shows/ramp/model.h"

namespace mq::shows {

/// The first four girls of a show, who come back for its closing. Each has a front and a back view of her own.
class LineUp {
public:
    static constexpr int kSize = 4;
    using Places = std::array<Point, kSize>;

    /// They wait backstage at this scale, unseen.
    LineUp(Node& theatre, const Cast& cast, float scale);

    /// They walk the ramp in two pairs, at `zOrder` and the one above, and turn back. `allTurned` follows the last.
    void walkOnceMore(int zOrder, std::function<void()> allTurned);
    /// Cuts their way back short and has them face the audience.
    void takePlaces(const Places& places);
    void setFrontZOrder(int zOrder);
    /// Each ends in a pose of her own.
    void clap();

private:
    struct Member {
        int girl = 1;
        Model* front = nullptr;
        Model* back = nullptr;
    };

    void turn(int place, int zOrder);

    std::array<Member, kSize> members_;
    float scale_;
};

}  // namespace mq::shows

#pragma once

#include <array>
#include <functional>
#include <optional>

#include "spa/tools/hints.h"

namespace mq::spa {

/// Of the picture, not of the girl.
enum Side : int { Left, Right };

template <typename T>
using PerSide = std::array<T, 2>;

inline constexpr PerSide<Side> kBothSides{Left, Right};

/// A tool's work on the two arms, which can be done in either order.
class TwoSidedTask {
public:
    explicit TwoSidedTask(const PerSide<Point>& arrows) : arrows_(arrows) {}

    bool finished() const { return done_[Left] && done_[Right]; }

    /// Points at the sides that are not done.
    void showArrows(Hints& hints) const {
        for (const Side side : kBothSides) {
            if (!done_[side]) hints.showArrow(side, arrows_[side]);
        }
    }

    /// Works on the open sides, the left one first; `workOn` tells whether its side is done. Gives the side with which
    /// the whole task was finished, in that one move only.
    std::optional<Side> work(const std::function<bool(Side)>& workOn) {
        for (const Side side : kBothSides) {
            if (done_[side]) continue;
            done_[side] = workOn(side);
            if (finished()) return side;
        }
        return std::nullopt;
    }

    /// For a tool that does a whole side at a touch: marks and gives the first open side whose point is in the box.
    std::optional<Side> trigger(const Rect& box, const PerSide<Point>& targets) {
        for (const Side side : kBothSides) {
            if (done_[side] || !box.contains(targets[side])) continue;
            done_[side] = true;
            return side;
        }
        return std::nullopt;
    }

private:
    PerSide<Point> arrows_;
    PerSide<bool> done_{};
};

}  // namespace mq::spa

#pragma once

#include <array>

#include "shell/overlays/hint_animation.h"

namespace mq::spa {

/// The arrows, rings and dragging hand of a scene with a tool panel.
class Hints {
public:
    explicit Hints(Node& scene);

    void showArrow(int index, Point position) { arrows_.at(index)->ShowArrowHint(position, 90, 0, 0); }
    void hideArrow(int index) { arrows_.at(index)->HideArrowHint(); }
    void hideArrows();
    void showRing(int index, Point position) { rings_.at(index)->RoundHint(position, 0); }
    void hideRing(int index) { rings_.at(index)->HideRoundHint(); }
    /// Again and again, until it is hidden.
    void showDrag(float delay, Point from, Point to, float seconds);
    void hideDrag() { hand_->HideHint(); }
    void hideAll();

private:
    HintAnimation* hand_;
    std::array<HintAnimation*, 4> arrows_{};
    std::array<HintAnimation*, 6> rings_{};
};

}  // namespace mq::spa

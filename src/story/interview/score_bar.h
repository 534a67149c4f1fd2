#pragma once

#include "platform/particles/particles.h"
#include "platform/render/progress_bar.h"

namespace mq::story {

/// Fills by a tenth for each right answer. It starts hidden.
class ScoreBar : public Node {
public:
    /// Where the star of a right answer lands.
    static constexpr Point kStarTarget{380, 735};

    ScoreBar();

    void setShown(bool shown);
    /// Grows as the star arrives.
    void addPoint();

private:
    Sprite* back_;
    ProgressBar* fill_;
    Particles* sparks_;
};

}  // namespace mq::story

#pragma once

#include "platform/render/sprite.h"

namespace mq {

/// A picture of which only a share shows.
class ProgressBar : public Sprite {
public:
    /// The shown part grows out of `midpoint` (a share of the size). `changeRate` tells for each axis how much of it
    /// follows the percentage: (1, 0) is a level bar, (0, 1) an upright one.
    ProgressBar(const std::string& image, Point position, Point midpoint, Point changeRate);

    float percent() const { return percent_; }
    /// Held to 0 to 100.
    void setPercent(float percent);

protected:
    void draw(Painter& painter, const Transform& toWorld) override;

private:
    Point midpoint_;
    Point changeRate_;
    float percent_ = 0;
};

}  // namespace mq

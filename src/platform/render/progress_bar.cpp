/*
 * Turns a percentage into the share of the picture to draw, as a start and a size in fractions of
 * the whole.
 */
#include "platform/render/progress_bar.h"

#include <algorithm>

namespace mq {

ProgressBar::ProgressBar(const std::string& image, Point position, Point midpoint, Point changeRate)
    : Sprite(image, position), midpoint_(midpoint), changeRate_(changeRate) {}

void ProgressBar::setPercent(float percent) { percent_ = std::clamp(percent, 0.0f, 100.0f); }

void ProgressBar::draw(Painter& painter, const Transform& toWorld) {
    const float hidden = 1 - percent_ / 100;
    const Size shown{1 - changeRate_.x * hidden, 1 - changeRate_.y * hidden};
    // Centred on the midpoint as far as the picture's edges allow.
    const auto start = [](float middle, float length) {
        // With rate 1 at 25 percent the length is 0.25: midpoint 0.5 starts at 0.375, midpoint 1
        // is held back to 0.75.
        return std::max(0.0f, std::min(middle - length / 2, 1 - length));
    };
    drawShare(painter, toWorld, {{start(midpoint_.x, shown.width), start(midpoint_.y, shown.height)}, shown});
}

}  // namespace mq

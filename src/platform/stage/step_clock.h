#pragma once

#include <algorithm>

#include "platform/stage/stage.h"

namespace mq {

/// Turns real time into fixed steps.
class StepClock {
public:
    /// After a longer stall the game goes on from where it was, instead of racing.
    static constexpr int kMostStepsAtOnce = 8;

    /// Lets real time pass, and tells how many steps are due.
    int advance(double seconds) {
        owed_ = std::min(owed_ + std::max(0.0, seconds) / kStepSeconds, kMostStepsAtOnce + kHalfStep);
        const int due = static_cast<int>(owed_);
        owed_ -= due;
        return due;
    }

    double secondsToNextStep() const { return (1 - owed_) * kStepSeconds; }

private:
    // Starting between two steps keeps the jitter of a 60 Hz display from giving none in one frame and two in the next.
    static constexpr double kHalfStep = 0.5;
    double owed_ = kHalfStep;
};

}  // namespace mq

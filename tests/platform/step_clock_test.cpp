/*
 * Feeds frame times to the clock and counts the steps that come back.
 */
#include "platform/stage/step_clock.h"

#include <gtest/gtest.h>

namespace mq {
namespace {

TEST(StepClock, GivesSixtyStepsASecondAtAnyFrameRate) {
    for (const int framesASecond : {10, 50, 60, 144}) {
        StepClock clock;
        int steps = 0;
        // At 144 frames a second, 1440 frames must give 600 steps, so fractions have to carry over
        // between frames.
        for (int frame = 0; frame < 10 * framesASecond; ++frame) steps += clock.advance(1.0 / framesASecond);
        EXPECT_EQ(steps, 600) << framesASecond;
    }
}

TEST(StepClock, ForgetsMostOfALongStall) {
    StepClock clock;
    EXPECT_EQ(clock.advance(3600), StepClock::kMostStepsAtOnce);
    EXPECT_EQ(clock.advance(kStepSeconds), 1);
}

}  // namespace
}  // namespace mq

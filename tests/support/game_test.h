#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shell/app/game_state.h"
#include "support/player.h"
#include "support/walkthroughs.h"

namespace mq::test {

/// A test that plays the game. It fails if an asset was missing.
class GameTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(game.missingAssets, testing::IsEmpty()); }

    TestGame game;
    Player player{game};
};

/// A test that runs for each girl: `INSTANTIATE_TEST_SUITE_P(AllGirls, Suite, kAllGirls)`.
class GirlTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    int girl() const { return GetParam(); }
};

inline const auto kAllGirls = testing::Range(1, 6);

/// Times in the game fall on steps of a sixtieth of a second.
inline auto About(double seconds) { return testing::DoubleNear(seconds, 0.06); }

}  // namespace mq::test

#pragma once

#include <random>

#include "support/player.h"

namespace mq::test {

/// A child who taps everything, fast: seeded taps, drags, Back keys and trips to the background.
class Shaker {
public:
    Shaker(Player& player, std::uint32_t seed) : player_(player), random_(seed) {}

    /// Plays the open scene properly for a while, so that the shaking can start at any point of it.
    void playPartOfScene();
    /// Stops early soon after the scene has been left.
    void shake(Seconds time);
    /// Takes whatever way out the screen offers, and fails if there is none.
    void findWayToMap();

private:
    void act();
    void drag();
    Point anywhere();
    Point onSomething();
    int below(int count) { return static_cast<int>(random_() % count); }

    Player& player_;
    std::mt19937 random_;
    bool avoidsHome_ = false;
};

}  // namespace mq::test

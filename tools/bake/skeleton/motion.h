#pragma once

#include <optional>
#include <vector>

#include "skeleton/pose.h"

namespace bake {

// A posture that changes with time: a held pose, then other motions, then timed keys, then sways, each laid over the
// ones before.
class Motion {
public:
    Motion(const Row& row, const Reading& reading);

    double length() const { return length_; }
    // Lays the motion, as it is at `time`, over `posture`.
    void apply(const Body& body, Posture& posture, double time) const;

private:
    enum class Ease { Smooth, Linear, Step };

    struct Key {
        double time = 0;
        Ease ease = Ease::Smooth;  // of the way to the next key
        Pose pose;
    };

    struct Sway {
        double cycles = 1;
        double phase = 0;
        Pose pose;
    };

    static Ease readEase(const Row& row, const std::string& fallback);
    void readLayers(const Row& row, const Reading& reading);
    void readKeys(const Row& row, const Reading& reading);
    void readSways(const Row& row, const Reading& reading);
    void settleTiming(const Row& row);

    void applyLayer(const Motion& layer, const Body& body, Posture& posture, double time) const;
    void applyKeys(const Body& body, Posture& posture, double time) const;
    double strength(double time) const;

    Pose held_;
    std::vector<Motion> layers_;
    std::vector<Key> keys_;
    std::vector<Sway> sways_;
    double length_ = 0;
    std::optional<double> start_;  // within the motion around it
    bool loops_ = false;
    bool reversed_ = false;
    double amount_ = 1;
    double rampIn_ = 0;
    double rampOut_ = 0;
};

}  // namespace bake

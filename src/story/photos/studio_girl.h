#pragma once

#include <string>

#include "platform/skeleton/skeleton.h"

namespace mq::story {

/// The model. She wears a long dress, or else a top and a bottom; all items are numbered from 1.
class StudioGirl : public Skeleton {
public:
    explicit StudioGirl(Point position);

    /// From idling to one pose after another.
    void startPosing() { posing_ = true; }

    bool wearsLongDress() const { return longDress_; }
    void wearLongDress(int number);
    /// In place of a long dress, a top comes with the first bottom and a bottom with the first top.
    void wearTop(int number) { wearHalf("Dress/Top_", number, "Dress/Bottom_1"); }
    void wearBottom(int number) { wearHalf("Dress/Bottom_", number, "Dress/Top_1"); }
    void wearSandals(int number);

private:
    void showChosenGirl();
    void wearHalf(const std::string& half, int number, const char* otherHalf);
    void IdleAniamtion();
    static std::string getAnimationName(const std::string& name);

    bool posing_ = false;
    bool longDress_ = false;
    std::size_t nextPose_ = 0;
};

}  // namespace mq::story

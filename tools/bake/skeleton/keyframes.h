#pragma once

#include "skeleton/motion.h"

namespace bake {

// Writes postures in the terms of docs/skeletons.md: from the parent bone, y up, counter-clockwise.
class Keyframes {
public:
    // `base` is held under every motion, and is the setup pose.
    Keyframes(const Body& body, Posture base);

    Value setupOfBone(int bone) const;
    Value setupOfSlot(int slot) const;
    // Keys the bones and slots that the motion ever takes out of the setup pose.
    Value keys(const Motion& motion) const;

private:
    struct Samples {
        std::vector<Posture> postures;
        double step = 0;
    };

    double boneValue(const Posture& posture, int bone, Body::BoneNumber number) const;
    Value attachmentName(const Posture& posture, int slot) const;
    Value keysOfBone(const Samples& samples, int bone) const;
    Value keysOfSlot(const Samples& samples, int slot) const;

    const Body& body_;
    Posture base_;
    Posture setup_;
};

}  // namespace bake

#pragma once

#include <vector>

#include "skeleton/rig.h"

namespace bake {

// All that poses can set on a rig, as one list of numbers, so that two postures can be mixed. Angles are degrees
// clockwise and y points down, as in the drawing.
struct Posture {
    std::vector<double> numbers;
    std::vector<int> shown;  // by slot: one of its attachments, or Rig::kNone
};

// Knows which number of a posture is what, and turns a posture's wishes (a hand at a point, a level foot) into angles.
class Body {
public:
    enum BoneNumber { X, Y, Turn, ScaleX, ScaleY, Stretch, Angle, AngleWeight, NudgeX, NudgeY, kBoneNumbers };
    enum SlotNumber { Red, Green, Blue, Alpha, kSlotNumbers };
    // The target is multiplied by the weight, so it stays put while a reach is mixed in or out.
    enum ReachNumber { Weight, TargetX, TargetY, kReachNumbers };

    // The joint of `end` is brought to a point that moves with `on`, by its parent and its grandparent.
    struct Reach {
        int end = 0;
        int on = 0;
        int bend = 0;  // 1: the middle joint turns clockwise; -1: the other way; 0: the limb is foreshortened instead

        bool operator==(const Reach&) const = default;
    };

    explicit Body(Rig rig) : rig_(std::move(rig)) {}

    const Rig& rig() const { return rig_; }
    static int ofBone(int bone, BoneNumber number) { return bone * kBoneNumbers + number; }
    int ofSlot(int slot, SlotNumber number) const;
    // The place of the reach's first number. All reaches must be known before the first posture is made.
    int ofReach(const Reach& reach);

    // The figure as it is drawn.
    Posture rest() const;
    // Ends the reaches that `bone` ends, or those that would overrule a turn of it.
    void releaseEnd(Posture& posture, int bone) const;
    void releaseLimb(Posture& posture, int bone) const;
    // Leaves the result in the numbers up to `Stretch`.
    void solve(Posture& posture) const;

private:
    int ofReach(std::size_t index) const;
    void solveLimb(Posture& posture, int end) const;

    Rig rig_;
    std::vector<Reach> reaches_;
};

}  // namespace bake

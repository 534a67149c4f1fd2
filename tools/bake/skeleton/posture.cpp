/*
 * Keeps a posture as one flat list of numbers and turns its limb targets and absolute angles into
 * plain turns and stretches. The list holds the numbers of the bones, then of the slots, then of
 * the reaches that poses have registered, so that motions can blend it without knowing what it
 * means. `solve` walks the bones and calls `solveLimb` at each limb's end, which uses `Frames` to
 * bring targets into the limb's space and `bent` or `foreshortened` to meet them. Solve a posture
 * once, after all blending, because stretches are multiplied in place.
 */
#include "skeleton/posture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {
namespace {

constexpr double kDegree = std::numbers::pi / 180;
// A target is divided by its weight, so reaches that have all but faded out are skipped.
constexpr double kNegligibleWeight = 1e-4;

double length(Vector vector) { return std::hypot(vector.x, vector.y); }
double heading(Vector vector) { return std::atan2(vector.y, vector.x) / kDegree; }

Vector turned(Vector vector, double degrees) {
    const double cos = std::cos(degrees * kDegree), sin = std::sin(degrees * kDegree);
    return {vector.x * cos - vector.y * sin, vector.x * sin + vector.y * cos};
}

// Carries points between a bone's space and the drawing's.
class Frames {
public:
    // Holds references, so turns that `Body::solve` writes show up in later answers.
    Frames(const Rig& rig, const Posture& posture) : bones_(rig.bones()), posture_(posture) {}

    double number(int bone, Body::BoneNumber which) const { return posture_.numbers[Body::ofBone(bone, which)]; }

    // The joint in its parent's space, were the parent stretched so.
    Vector joint(int bone, double stretch) const {
        const int parent = bones_[bone].parent;
        const Vector drawn = parent == Rig::kNone ? bones_[bone].at : bones_[bone].at - bones_[parent].at;
        // Stretch acts along y only and moves the joints of the children; the point that
        // `toDrawing` scales is not affected by it.
        return {drawn.x + number(bone, Body::X), (drawn.y + number(bone, Body::Y)) * stretch};
    }

    Vector joint(int bone) const {
        const int parent = bones_[bone].parent;
        return joint(bone, parent == Rig::kNone ? 1 : number(parent, Body::Stretch));
    }

    Vector toDrawing(int bone, Vector point) const {
        if (bone == Rig::kNone) return point;
        const Vector scaled{point.x * number(bone, Body::ScaleX), point.y * number(bone, Body::ScaleY)};
        // Scales, turns, then moves to the joint, and hands the result to the parent until the
        // drawing's own space is reached.
        return toDrawing(bones_[bone].parent, joint(bone) + turned(scaled, number(bone, Body::Turn)));
    }

    Vector fromDrawing(int bone, Vector point) const {
        if (bone == Rig::kNone) return point;
        // Undoes the steps of `toDrawing` in reverse, outermost bone first. A scale of 0 gives
        // infinity or NaN here, which `addCurve` reports when the keys are written.
        const Vector scaled = turned(fromDrawing(bones_[bone].parent, point) - joint(bone), -number(bone, Body::Turn));
        return {scaled.x / number(bone, Body::ScaleX), scaled.y / number(bone, Body::ScaleY)};
    }

    double angle(int bone) const {
        return bone == Rig::kNone ? 0 : angle(bones_[bone].parent) + number(bone, Body::Turn);
    }

private:
    const std::vector<Rig::Bone>& bones_;
    const Posture& posture_;
};

struct Limb {
    double upperTurn = 0;
    double lowerTurn = 0;
    double growth = 1;  // of both stretches
};

// `upper` and `lower` are the two halves of the limb as they are drawn, and `target` counts from its first joint.
Limb bent(Vector upper, Vector lower, Vector target, int bend) {
    const double a = length(upper), b = length(lower), c = length(target);
    // The law of cosines gives the angle between the two halves, 0 for a straight limb: halves of
    // 10 and a target at distance 10 give acos(-0.5) = 120 degrees. The clamp straightens the limb
    // towards a target that is too far and folds it for one that is too near.
    const double opening = std::acos(std::clamp((c * c - a * a - b * b) / (2 * a * b), -1.0, 1.0)) / kDegree;
    // The drawn bend is subtracted, since turns count from the drawing.
    const double lowerTurn = bend * opening - std::remainder(heading(lower) - heading(upper), 360);
    // With the lower half settled, the upper one turns until the limb's end lies in the direction
    // of the target.
    return {heading(target) - heading(upper + turned(lower, lowerTurn)), lowerTurn};
}

// Reaches the target without bending: the lower turn is kept and both halves stretch alike.
Limb foreshortened(Vector upper, Vector lower, Vector target, double lowerTurn) {
    double growth = 1;
    const auto whole = [&] {
        return Vector{upper.x, upper.y * growth} + turned({lower.x, lower.y * growth}, lowerTurn);
    };
    // Stretching changes y but not x, so the length does not grow in proportion and is approached
    // in steps. With no x in either half the first pass is exact: a straight limb of 20 and a
    // target at 15 give 0.75.
    for (int pass = 0; pass < 4; ++pass) growth *= length(target) / length(whole());
    return {heading(target) - heading(whole()), lowerTurn, growth};
}

}  // namespace

int Body::ofSlot(int slot, SlotNumber number) const {
    return static_cast<int>(rig_.bones().size()) * kBoneNumbers + slot * kSlotNumbers + number;
}

int Body::ofReach(std::size_t index) const {
    // The reaches begin where the slot after the last one would.
    return ofSlot(static_cast<int>(rig_.slots().size()), Red) + static_cast<int>(index) * kReachNumbers;
}

// Poses that agree on end, base bone and bend share an entry, so their targets blend as numbers.
// New entries go to the end, which leaves indices handed out earlier valid.
int Body::ofReach(const Reach& reach) {
    const std::size_t index = std::ranges::find(reaches_, reach) - reaches_.begin();
    if (index == reaches_.size()) reaches_.push_back(reach);
    return ofReach(index);
}

Posture Body::rest() const {
    // Sized for the reaches known by now, each with weight 0; one that is registered later has no
    // place in this posture.
    Posture posture{std::vector<double>(ofReach(reaches_.size()))};
    for (int bone = 0; bone < std::ssize(rig_.bones()); ++bone) {
        for (const BoneNumber factor : {ScaleX, ScaleY, Stretch}) posture.numbers[ofBone(bone, factor)] = 1;
    }
    std::fill_n(posture.numbers.begin() + ofSlot(0, Red), rig_.slots().size() * kSlotNumbers, 1.0);
    for (const Rig::Slot& slot : rig_.slots()) posture.shown.push_back(slot.attachments.empty() ? Rig::kNone : 0);
    return posture;
}

void Body::releaseEnd(Posture& posture, int bone) const {
    for (std::size_t index = 0; index < reaches_.size(); ++index) {
        // Targets are cleared along with the weight, because blending relies on a target being 0
        // wherever its weight is.
        if (reaches_[index].end == bone) std::fill_n(posture.numbers.begin() + ofReach(index), kReachNumbers, 0.0);
    }
}

void Body::releaseLimb(Posture& posture, int bone) const {
    for (std::size_t index = 0; index < reaches_.size(); ++index) {
        const int lower = rig_.bones()[reaches_[index].end].parent;
        // Turning the upper bone ends any reach of the limb. Turning the lower one ends only those
        // that bend, because a reach with bend 0 keeps the lower turn and works with it.
        if (bone == rig_.bones()[lower].parent || (bone == lower && reaches_[index].bend != 0)) {
            std::fill_n(posture.numbers.begin() + ofReach(index), kReachNumbers, 0.0);
        }
    }
}

void Body::solve(Posture& posture) const {
    const Frames frames(rig_, posture);
    // Relies on parents standing before their children, so that the angles above a bone are final
    // when its turn comes.
    for (int bone = 0; bone < std::ssize(rig_.bones()); ++bone) {
        if (std::ranges::count(reaches_, bone, &Reach::end) > 0) solveLimb(posture, bone);
        double& turn = posture.numbers[ofBone(bone, Turn)];
        // With a weight of 1, an angle of 90 under a parent at 30 becomes a turn of 60; smaller
        // weights go part of the way from the plain turn.
        turn = std::lerp(turn, frames.number(bone, Angle) - frames.angle(rig_.bones()[bone].parent),
                         frames.number(bone, AngleWeight));
    }
}

void Body::solveLimb(Posture& posture, int end) const {
    const auto& bones = rig_.bones();
    const int lower = bones[end].parent, upper = bones[lower].parent;
    const Frames frames(rig_, posture);
    const Limb free{frames.number(upper, Turn), frames.number(lower, Turn)};
    // A limb lifts outwards, so of two equal angles the one on that side is meant.
    const double usualTurn = bones[upper].at.x < bones.front().at.x ? 45 : -45;

    // Each reach pulls the limb away from its free turns by its weight. Halfway between two
    // targets both weigh 0.5, and the limb lies midway between the two solutions.
    Limb mixed = free;
    for (std::size_t index = 0; index < reaches_.size(); ++index) {
        const Reach& reach = reaches_[index];
        const double* numbers = &posture.numbers[ofReach(index)];
        const double weight = numbers[Weight];
        if (reach.end != end || weight < kNegligibleWeight) continue;

        // Blending scales target and weight together, so division restores the target: a quarter
        // of the way into a reach for 40, the numbers are 10 and 0.25. The nudge is added
        // afterwards and so is not divided.
        const Vector drawn{numbers[TargetX] / weight + frames.number(end, NudgeX),
                           numbers[TargetY] / weight + frames.number(end, NudgeY)};
        // The target is written as a place in the drawing, then carried along with the bone it is
        // fixed to.
        const Vector point = frames.toDrawing(reach.on, drawn - bones[reach.on].at);
        const Vector target = frames.fromDrawing(bones[upper].parent, point) - frames.joint(upper);
        const Limb limb = reach.bend == 0
                              ? foreshortened(frames.joint(lower), frames.joint(end), target, free.lowerTurn)
                              : bent(frames.joint(lower), frames.joint(end), target, reach.bend);
        // The remainder picks the equal angle within 180 degrees of the usual turn: for 45, -160
        // becomes 200. Without it, a blend could swing the limb the long way round.
        mixed.upperTurn += weight * (usualTurn + std::remainder(limb.upperTurn - usualTurn, 360) - free.upperTurn);
        mixed.lowerTurn += weight * (limb.lowerTurn - free.lowerTurn);
        mixed.growth += weight * (limb.growth - 1);
    }
    posture.numbers[ofBone(upper, Turn)] = mixed.upperTurn;
    posture.numbers[ofBone(lower, Turn)] = mixed.lowerTurn;
    // The joints already included the present stretch, so the growth multiplies it.
    posture.numbers[ofBone(upper, Stretch)] *= mixed.growth;
    posture.numbers[ofBone(lower, Stretch)] *= mixed.growth;
}

}  // namespace bake

#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "platform/skeleton/skeleton_data.h"
#include "platform/skeleton/tracks.h"

namespace mq {

/// The posture of a skeleton at one moment. It follows from the tracks alone, so it can be worked out as rarely as it
/// is needed.
class Pose {
public:
    struct Part {
        const SkeletonData::Attachment* picture = nullptr;
        Transform toSkeleton;  ///< of the picture's place
        std::array<float, SkeletonData::kSlotChannels> colour{};
    };

    explicit Pose(const SkeletonData& data);

    void update(const Tracks& tracks);

    float local(int bone, SkeletonData::BoneChannel channel) const {
        return channels_[SkeletonData::firstBoneChannel(bone) + channel];
    }
    Point position(int bone) const { return frames_[bone].apply({}); }

    /// Nothing if the slot has no picture just now, or one that is keyed wholly clear.
    std::optional<Part> part(int slot) const;

private:
    void play(const Tracks::Track& track);
    void applyCurves(const SkeletonData::Motion* motion, float time, std::span<float> channels) const;
    void applyAttachments(const Tracks::Entry& entry);
    void placeBones();

    const SkeletonData* data_;
    std::vector<float> channels_;
    std::vector<int> attachments_;       ///< by slot
    std::vector<Transform> frames_;      ///< by bone
    std::vector<float> left_, entered_;  ///< the two sides of a jump between animations
    int skin_ = 0;
};

}  // namespace mq

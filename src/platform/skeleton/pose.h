#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "platform/skeleton/skeleton_data.h"
#include "platform/skeleton/tracks.h"

namespace platform {

// The posture of a skeleton at one moment. It follows from the tracks alone, so it can be worked out as rarely as it
// is needed.
class Pose {
public:
    struct Corner {
        float x = 0, y = 0;
    };

    // A slot's picture in the skeleton's space.
    struct Part {
        const SkeletonData::Attachment* picture = nullptr;
        std::array<Corner, 4> corners;  // lower left, lower right, upper right, upper left
        std::array<float, SkeletonData::kSlotChannels> colour{};
    };

    explicit Pose(const SkeletonData& data);

    void update(const Tracks& tracks);

    float local(int bone, SkeletonData::BoneChannel channel) const {
        return channels_[SkeletonData::firstBoneChannel(bone) + channel];
    }
    Corner position(int bone) const { return frames_[bone].origin; }

    // Nothing if the slot has no picture just now, or one that is keyed wholly clear.
    std::optional<Part> part(int slot) const;

private:
    struct Frame {
        Corner right{1, 0}, up{0, 1}, origin;

        Corner direction(float x, float y) const { return {right.x * x + up.x * y, right.y * x + up.y * y}; }
        Corner point(float x, float y) const {
            const Corner offset = direction(x, y);
            return {origin.x + offset.x, origin.y + offset.y};
        }
    };

    void play(const Tracks::Track& track);
    void applyCurves(const SkeletonData::Animation* animation, double time, std::span<float> channels) const;
    void applyAttachments(const Tracks::Entry& entry);
    void placeBones();

    const SkeletonData* data_;
    std::vector<float> channels_;
    std::vector<int> attachments_;  // by slot
    std::vector<Frame> frames_;     // by bone
    std::vector<float> left_, entered_;  // the two sides of a jump between animations
    int skin_ = 0;
};

}  // namespace platform

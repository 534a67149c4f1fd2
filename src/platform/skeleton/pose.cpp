/*
 * Turns the state of the tracks into bone frames and slot pictures. `update` starts again from the
 * setup values, lets the tracks overwrite the channels they key, one track after another, and then
 * places the bones; `part` puts the result together for one slot. The values lie in one flat list,
 * the bones' channels before the slots'. `part` and `position` read what the last `update` left,
 * so that has to run first.
 */
#include "platform/skeleton/pose.h"

#include <cmath>
#include <numbers>

namespace mq {
namespace {

using Data = SkeletonData;

// A long chain of large scales in a damaged file overflows.
bool isTame(const Transform& map) {
    // A NaN fails the comparison below as well, so it does not pass for tame.
    const std::array numbers{map.xAxis.x, map.xAxis.y, map.yAxis.x, map.yAxis.y, map.origin.x, map.origin.y};
    return std::ranges::all_of(numbers, [](float number) { return std::abs(number) < 1e9f; });
}

}  // namespace

Pose::Pose(const SkeletonData& data)
    : data_(&data), channels_(data.setup), attachments_(data.slots.size(), Data::kNone), frames_(data.bones.size()) {}

void Pose::update(const Tracks& tracks) {
    channels_ = data_->setup;
    std::ranges::transform(data_->slots, attachments_.begin(), &Data::Slot::attachment);
    skin_ = tracks.skin();
    for (const Tracks::Track& track : tracks.all()) play(track);
    placeBones();
}

// A fade adds what is left of the jump between two animations, rather than mixing them, so that one which begins where
// the last one ended (the next stride of a walk) does not slow down.
void Pose::play(const Tracks::Track& track) {
    const bool fading = track.fadeLeft > 0;
    if (fading) {
        // Both sides start from what the earlier tracks left, so a channel that neither animation
        // keys has a jump of 0.
        left_ = entered_ = channels_;
        applyCurves(track.previous.motion, track.previous.moment(), left_);
        applyCurves(track.current.motion, 0, entered_);
    }
    applyCurves(track.current.motion, track.current.moment(), channels_);
    applyAttachments(track.current);
    if (!fading) return;

    const float share = track.fadeLeft / data_->fade;
    // Eases from 1 at the start of the fade, where the old value still shows in full, to 0 at its
    // end: a share of 0.25 gives 0.0625 * 2.5, about 0.16.
    const float weight = share * share * (3 - 2 * share);
    const std::size_t boneChannels = data_->firstSlotChannel(0);
    for (std::size_t channel = 0; channel < channels_.size(); ++channel) {
        const float jump = left_[channel] - entered_[channel];
        const bool isAngle = channel < boneChannels && channel % Data::kBoneChannels == Data::Rotation;
        // Angles take the short way round: a jump of 350 degrees counts as -10.
        channels_[channel] += weight * (isAngle ? std::remainder(jump, 360.0f) : jump);
    }
}

void Pose::applyCurves(const Data::Motion* motion, float time, std::span<float> channels) const {
    if (!motion) return;
    for (const Data::Curve& curve : motion->curves) {
        channels[curve.channel] = curveValue(curve.keys, time);
    }
}

void Pose::applyAttachments(const Tracks::Entry& entry) {
    if (!entry.motion) return;
    for (const auto& [slot, keys] : entry.motion->attachments) {
        const auto next = std::ranges::upper_bound(keys, entry.moment(), {}, &Data::AttachmentKey::time);
        // Before the first key the slot keeps the picture it had; a key counts from its exact time
        // on.
        if (next != keys.begin()) attachments_[slot] = (next - 1)->attachment;
    }
}

void Pose::placeBones() {
    // One pass is enough, because a parent has a lower index than its children.
    for (int bone = 0; bone < std::ssize(frames_); ++bone) {
        const int parent = data_->bones[bone].parent;
        // The parent's stretch moves a bone along the parent's y axis without scaling it: with a
        // stretch of 2, a bone at y 10 sits at 20.
        const float stretch = parent == Data::kNone ? 1 : local(parent, Data::Stretch);
        const float angle = local(bone, Data::Rotation) * std::numbers::pi_v<float> / 180;
        const float cos = std::cos(angle), sin = std::sin(angle);
        const float scaleX = local(bone, Data::ScaleX), scaleY = local(bone, Data::ScaleY);
        const Transform own{.xAxis = {cos * scaleX, sin * scaleX},
                            .yAxis = {-sin * scaleY, cos * scaleY},
                            .origin = {local(bone, Data::X), local(bone, Data::Y) * stretch}};
        frames_[bone] = parent == Data::kNone ? own : frames_[parent] * own;
    }
}

std::optional<Pose::Part> Pose::part(int slot) const {
    if (attachments_[slot] == Data::kNone) return std::nullopt;
    const Data::Attachment& picture = data_->skins[skin_][attachments_[slot]];
    const float* colour = &channels_[data_->firstSlotChannel(slot)];
    if (picture.page == Data::kNone || !(colour[Data::Alpha] > 0)) return std::nullopt;

    const int bone = data_->slots[slot].bone;
    Part part{&picture, frames_[bone] * Transform{.yAxis = {0, local(bone, Data::Stretch)}}};
    // A cubic curve can overshoot its keys, so the values may lie outside 0 to 1 until here.
    for (float& value : part.colour) value = std::clamp(*colour++, 0.0f, 1.0f);
    return isTame(part.toSkeleton) ? std::optional{part} : std::nullopt;
}

}  // namespace mq

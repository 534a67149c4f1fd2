#include "platform/skeleton/pose.h"

#include <cmath>
#include <numbers>

namespace platform {

using Data = SkeletonData;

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
        left_ = entered_ = channels_;
        applyCurves(track.previous.animation, track.previous.time, left_);
        applyCurves(track.current.animation, 0, entered_);
    }
    applyCurves(track.current.animation, track.current.time, channels_);
    applyAttachments(track.current);
    if (!fading) return;

    const float share = track.fadeLeft / data_->fade;
    const float weight = share * share * (3 - 2 * share);
    const std::size_t boneChannels = data_->firstSlotChannel(0);
    for (std::size_t channel = 0; channel < channels_.size(); ++channel) {
        const float jump = left_[channel] - entered_[channel];
        const bool isAngle = channel < boneChannels && channel % Data::kBoneChannels == Data::Rotation;
        channels_[channel] += weight * (isAngle ? std::remainder(jump, 360.0f) : jump);
    }
}

void Pose::applyCurves(const Data::Animation* animation, double time, std::span<float> channels) const {
    if (!animation) return;
    for (const Data::Curve& curve : data_->motionOf(*animation).curves) {
        channels[curve.channel] = curveValue(curve.keys, static_cast<float>(time));
    }
}

void Pose::applyAttachments(const Tracks::Entry& entry) {
    if (!entry.animation) return;
    for (const auto& [slot, keys] : data_->motionOf(*entry.animation).attachments) {
        const auto next = std::ranges::upper_bound(keys, static_cast<float>(entry.time), {}, &Data::AttachmentKey::time);
        if (next != keys.begin()) attachments_[slot] = (next - 1)->attachment;
    }
}

void Pose::placeBones() {
    for (int bone = 0; bone < std::ssize(frames_); ++bone) {
        const int parent = data_->bones[bone].parent;
        const Frame outer = parent == Data::kNone ? Frame{} : frames_[parent];
        const float stretch = parent == Data::kNone ? 1 : local(parent, Data::Stretch);
        const float angle = local(bone, Data::Rotation) * std::numbers::pi_v<float> / 180;
        const float cos = std::cos(angle), sin = std::sin(angle);
        const float scaleX = local(bone, Data::ScaleX), scaleY = local(bone, Data::ScaleY);
        frames_[bone] = {outer.direction(cos * scaleX, sin * scaleX), outer.direction(-sin * scaleY, cos * scaleY),
                         outer.point(local(bone, Data::X), local(bone, Data::Y) * stretch)};
    }
}

std::optional<Pose::Part> Pose::part(int slot) const {
    if (attachments_[slot] == Data::kNone) return std::nullopt;
    Part part{&data_->skins[skin_][attachments_[slot]]};
    const float* colour = &channels_[data_->firstSlotChannel(slot)];
    if (part.picture->page == Data::kNone || colour[Data::Alpha] <= 0) return std::nullopt;
    for (float& value : part.colour) value = std::clamp(*colour++, 0.0f, 1.0f);

    const int bone = data_->slots[slot].bone;
    const Frame& frame = frames_[bone];
    const Data::Box& box = part.picture->place;
    const float stretch = local(bone, Data::Stretch);
    const float left = box.x, right = box.x + box.width;
    const float bottom = box.y * stretch, top = (box.y + box.height) * stretch;
    part.corners = {frame.point(left, bottom), frame.point(right, bottom), frame.point(right, top),
                    frame.point(left, top)};

    // A long chain of large scales in a damaged file overflows.
    const auto isFinite = [](const Corner& corner) { return std::isfinite(corner.x) && std::isfinite(corner.y); };
    return std::ranges::all_of(part.corners, isFinite) ? std::optional{part} : std::nullopt;
}

}  // namespace platform

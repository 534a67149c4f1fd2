#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/skeleton/curve.h"

namespace mq {

/// The parsed files of a skeleton (docs/skeletons.md). It never changes, so all nodes of one name share it.
struct SkeletonData {
    static constexpr int kNone = -1;

    /// Every number that a curve can drive is a channel of one flat array: first those of the bones, then the slots'.
    enum BoneChannel { X, Y, Rotation, ScaleX, ScaleY, Stretch, kBoneChannels };
    enum SlotChannel { Red, Green, Blue, Alpha, kSlotChannels };

    struct Bone {
        std::string name;
        int parent = kNone;  ///< always an earlier bone
    };

    struct Slot {
        std::string name;
        int bone = 0;
        float startAlpha = 1;
        int attachment = kNone;
        int leader = 0;  ///< the slot with which it is shown and hidden; usually itself
    };

    struct Attachment {
        int page = kNone;  ///< none: the attachment has no picture in this skin
        Rect region;       ///< pixels, from the page's upper-left corner
        Rect place;        ///< from the bone, y up
    };

    /// One picture for each attachment of every slot.
    using Skin = std::vector<Attachment>;

    struct Curve {
        int channel = 0;
        std::vector<CurveKey> keys;
    };

    struct AttachmentKey {
        float time = 0;
        int attachment = kNone;
    };

    struct AttachmentKeys {
        int slot = 0;
        std::vector<AttachmentKey> keys;
    };

    struct Motion {
        float duration = 0;
        std::vector<Curve> curves;
        std::vector<AttachmentKeys> attachments;
    };

    struct Animation {
        std::string name;
        int motion = 0;
        int skin = kNone;
    };

    std::vector<std::string> pages;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<float> setup;  ///< by channel
    std::vector<Skin> skins;   ///< the first is worn until an animation names another
    std::vector<Motion> motions;
    std::vector<Animation> animations;
    float fade = 0;  ///< seconds over which a jump between two animations is smoothed away

    /// Nothing if either text is damaged.
    static std::optional<SkeletonData> parse(std::string_view json, std::string_view atlas);

    int findBone(std::string_view name) const;
    int findSlot(std::string_view name) const;
    const Animation* findAnimation(std::string_view name) const;
    const Motion& motionOf(const Animation& animation) const { return motions[animation.motion]; }

    static int firstBoneChannel(int bone) { return bone * kBoneChannels; }
    int firstSlotChannel(int slot) const {
        return static_cast<int>(bones.size()) * kBoneChannels + slot * kSlotChannels;
    }
};

}  // namespace mq

/*
 * Holds the bone's name, the offsets and the switches that steer a sprite along a skeleton. The
 * setters only store values, and the sprite changes when `follow` next runs. An `AttachBone` that
 * takes offsets overwrites those set before it.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/skeleton/skeleton.h"

namespace mq {

/// A sprite that follows a bone of a skeleton.
class SkeletonSprite : public Sprite {
public:
    /// Adds the sprite to the skeleton; null if the image cannot be loaded.
    static SkeletonSprite* create(const std::string& file, Skeleton* skeleton);
    static SkeletonSprite* create(const std::string& file, const Rect& part, Skeleton* skeleton);
    // The caller owns this sprite. It has no skeleton and no scheduled `follow`, so attaching a
    // bone to it does not move it.
    static std::unique_ptr<SkeletonSprite> create() { return std::make_unique<SkeletonSprite>(); }

    // Swaps the bone alone; the offsets given for an earlier bone stay in force.
    void AttachBone(const std::string& bone) { bone_ = bone; }
    void AttachBone(const std::string& bone, float offsetX, float offsetY);
    void AttachBone(const std::string& bone, float offsetX, float offsetY, float offsetScaleX, float offsetScaleY,
                    float offsetRotation);

    void SetOffsetPosition(float x, float y) { offset_ = {x, y}; }
    void SetOffsetRotation(float degrees) { offsetRotation_ = degrees; }
    // Added to the bone's scale, not multiplied: a bone at 1 with an offset of 0.2 gives 1.2, and
    // 0 keeps the bone's own scale.
    void SetOffsetScaleX(float scale) { offsetScale_.x = scale; }
    void SetOffsetScaleY(float scale) { offsetScale_.y = scale; }
    // Switching one of these off leaves the sprite at the value last copied, and `follow` then no
    // longer overwrites what others set.
    void CanUpdateScaling(bool follow) { followsScale_ = follow; }
    void CanUpdateRotation(bool follow) { followsRotation_ = follow; }
    void CanUpdatePosition(bool follow) { followsPosition_ = follow; }

    // Empty without a skeleton or an attached bone.
    std::optional<BonePose> GetBone() const;
    Skeleton* getSkeletonNode() const { return skeleton_.get(); }
    bool GetAttachedScaling() const { return followsScale_; }
    bool GetAttachedRotation() const { return followsRotation_; }
    bool GetAttachedPosition() const { return followsPosition_; }
    float GetOffsetX() const { return offset_.x; }
    float GetOffsetY() const { return offset_.y; }
    float GetOffsetRotation() const { return offsetRotation_; }
    float GetOffsetScaleX() const { return offsetScale_.x; }
    float GetOffsetScaleY() const { return offsetScale_.y; }

    // Kept for the caller; the following does not depend on them.
    void SetForcedVisibility(bool forced) { forcedVisibility_ = forced; }
    bool GetForcedVisibility() const { return forcedVisibility_; }
    void SetTrack(int track) { track_ = track; }
    int GetTrack() const { return track_; }
    void ExcludedAnimationInList(const std::string& animation) { excluded_.push_back(animation); }

private:
    void follow();

    Watched<Skeleton> skeleton_;
    std::string bone_;
    Point offset_;
    Point offsetScale_;
    float offsetRotation_ = 0;
    bool followsScale_ = true;
    bool followsRotation_ = true;
    bool followsPosition_ = true;
    bool forcedVisibility_ = false;
    int track_ = 0;
    std::vector<std::string> excluded_;
};

}  // namespace mq

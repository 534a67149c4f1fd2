/*
 * Copies the pose of a skeleton's bone onto a sprite in each step, with the offsets applied.
 * Creation ties the sprite to its skeleton and schedules `follow`, which asks `GetBone` for the
 * pose anew each time. Until a bone is attached there is no pose, and the sprite is left alone.
 */
#include "shell/toolkit/skeleton_sprite.h"

namespace mq {

SkeletonSprite* SkeletonSprite::create(const std::string& file, Skeleton* skeleton) {
    // The image is tested before the sprite is added, so a failure leaves the skeleton without a
    // stray child.
    if (!textures::load(file)) return nullptr;
    auto* sprite = skeleton->add<SkeletonSprite>();
    sprite->setImage(file);
    sprite->skeleton_ = skeleton;
    sprite->scheduleEachStep(&SkeletonSprite::follow);
    return sprite;
}

SkeletonSprite* SkeletonSprite::create(const std::string& file, const Rect& part, Skeleton* skeleton) {
    SkeletonSprite* sprite = create(file, skeleton);
    if (sprite) sprite->setImagePart(part);
    return sprite;
}

void SkeletonSprite::AttachBone(const std::string& bone, float offsetX, float offsetY) {
    AttachBone(bone);
    SetOffsetPosition(offsetX, offsetY);
}

void SkeletonSprite::AttachBone(const std::string& bone, float offsetX, float offsetY, float offsetScaleX,
                                float offsetScaleY, float offsetRotation) {
    AttachBone(bone, offsetX, offsetY);
    offsetScale_ = {offsetScaleX, offsetScaleY};
    offsetRotation_ = offsetRotation;
}

std::optional<BonePose> SkeletonSprite::GetBone() const {
    return skeleton_ && !bone_.empty() ? skeleton_->bone(bone_) : std::nullopt;
}

void SkeletonSprite::follow() {
    const auto bone = GetBone();
    if (!bone) return;
    // A bone's x runs along it, which is up in an upright picture: hence the crossed axes.
    if (followsScale_) setScale(bone->localScale.y + offsetScale_.y, bone->localScale.x + offsetScale_.x);
    // The bone's angle is subtracted, as the two turn in opposite senses: an offset of 90 and a
    // bone at 30 give 60.
    if (followsRotation_) setRotation(offsetRotation_ - bone->localRotation);
    if (followsPosition_) setPosition(bone->worldPosition + offset_);
}

}  // namespace mq

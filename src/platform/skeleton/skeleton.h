#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/node.h"

namespace mq {

/// The parsed files of a skeleton, shared by all its nodes.
struct SkeletonData;

struct BonePose {
    Point worldPosition;  ///< In the skeleton node's space.
    Point localScale{1, 1};
    float localRotation = 0;  ///< Counter-clockwise degrees.
};

/// An animated figure; its position is the skeleton's origin. Missing or damaged files give an empty figure, and
/// unknown slot, bone and animation names do nothing.
class Skeleton : public Node {
public:
    Skeleton(const std::string& jsonFile, const std::string& atlasFile);
    /// From `name`.json and `name`.atlas.
    explicit Skeleton(const std::string& name, Point position = {});
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    ~Skeleton() override;

    const std::shared_ptr<const SkeletonData>& data() const;
    /// The JSON file's name.
    const std::string& file() const;

    /// Replaces what plays on the track and drops its queue.
    void setAnimation(int track, std::string_view name, bool loop);
    /// Queues behind the track's last entry: after its end, or the end of its current pass if it loops; at once on an
    /// empty or finished track. A delay above 0 counts from the start of the entry before.
    void addAnimation(int track, std::string_view name, bool loop, float delay = 0);
    void clearTrack(int track);
    /// Empty if the track is.
    std::string_view currentAnimation(int track) const;
    /// Whether anything waits behind the track's current animation.
    bool hasQueued(int track) const;
    void setTimeScale(float scale);
    /// Bones and slots, the slots' alpha included; what the tracks key stays in force.
    void setToSetupPose();

    /// In stored order.
    std::vector<std::string> slotNames() const;
    std::vector<std::string> animationNames() const;
    /// 0 for an unknown name.
    float animationDuration(std::string_view name) const;

    /// Belongs to this node and survives changes of animation.
    void setSlotAlpha(std::string_view slot, float alpha);
    float slotAlpha(std::string_view slot) const;
    std::optional<BonePose> bone(std::string_view name) const;

    /// Around the posed parts that are shown.
    Rect contentBox() const override;

protected:
    void advance(float seconds) override;
    void draw(Painter& painter, const Transform& toWorld) override;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace mq

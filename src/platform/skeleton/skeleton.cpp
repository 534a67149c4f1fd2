/*
 * Plays and draws a figure from shared data and a state of its own. Changes to the tracks go
 * through `changeTracks`, which marks the pose as stale, and `posed` works it out again when a
 * bone, the content box or the drawing next needs it. A step of `advance` therefore costs no
 * posing by itself. The slots' alphas lie outside the pose and meet it in `forEachShownPart`,
 * which `draw` and `contentBox` share.
 */
#include "platform/skeleton/skeleton.h"

#include <limits>
#include <map>

#include "platform/core/log.h"
#include "platform/files/files.h"
#include "platform/render/painter.h"
#include "platform/skeleton/pose.h"

namespace mq {
namespace {

using DataPtr = std::shared_ptr<const SkeletonData>;

// Null, and logged, if a file is missing or damaged. The result is shared for as long as any node uses it.
DataPtr load(const std::string& jsonFile, const std::string& atlasFile) {
    static std::map<std::pair<std::string, std::string>, std::weak_ptr<const SkeletonData>> inUse;

    const auto jsonPath = files::find(jsonFile), atlasPath = files::find(atlasFile);
    if (!jsonPath || !atlasPath) {
        logging::missingAsset(jsonPath ? atlasFile : jsonFile);
        return nullptr;
    }
    // Keyed by the paths that were found, so two names for the same files share one entry. A
    // failed load leaves the entry empty, and the next call tries again.
    auto& known = inUse[{*jsonPath, *atlasPath}];
    if (DataPtr data = known.lock()) return data;

    std::string jsonFailure, atlasFailure;
    const auto json = files::read(jsonFile, jsonFailure), atlas = files::read(atlasFile, atlasFailure);
    if (!json || !atlas) {
        logging::missingAsset(json ? atlasFile : jsonFile, json ? atlasFailure : jsonFailure);
        return nullptr;
    }
    auto parsed = SkeletonData::parse(*json, *atlas);
    if (!parsed) {
        logging::missingAsset(jsonFile + " or " + atlasFile);
        return nullptr;
    }
    const auto data = std::make_shared<const SkeletonData>(std::move(*parsed));
    known = data;
    return data;
}

template <class Named>
std::vector<std::string> namesOf(const std::vector<Named>& list) {
    std::vector<std::string> names;
    for (const Named& each : list) names.push_back(each.name);
    return names;
}

// Rounds to the nearest: a byte of 255 with a share of 0.5 gives 128. The share must lie in 0 to
// 1, or the result may not fit.
std::uint8_t scaled(int byte, float share) { return static_cast<std::uint8_t>(byte * share + 0.5f); }

}  // namespace

struct Skeleton::State {
    // Null becomes empty data, so the other methods can use `data` without a check.
    explicit State(DataPtr shared) : data(shared ? std::move(shared) : std::make_shared<const SkeletonData>()) {
        for (const std::string& page : data->pages) pages.push_back(textures::load(page));
        resetAlphas();
    }

    void resetAlphas() { std::ranges::transform(data->slots, alphas.begin(), &SkeletonData::Slot::startAlpha); }

    // Marks the pose as stale before the change is made, so the reference is for immediate use:
    // after a call of `posed` in between, a further change through it would go unnoticed.
    Tracks& changeTracks() {
        isPosed = false;
        return tracks;
    }

    const Pose& posed() {
        if (!isPosed) pose.update(tracks);
        isPosed = true;
        return pose;
    }

    template <class Visitor>
    void forEachShownPart(Visitor visit) {
        const Pose& now = posed();
        for (int slot = 0; slot < std::ssize(alphas); ++slot) {
            // The alpha is the leader's, while the picture and its keyed colour are the slot's
            // own. A slot that follows no other is its own leader. Visiting in slot order makes
            // later slots draw over earlier ones.
            const float alpha = alphas[data->slots[slot].leader];
            if (alpha <= 0) continue;
            if (const auto part = now.part(slot)) visit(*part, alpha);
        }
    }

    // Has to stay ahead of `tracks`, `pose` and `alphas`, whose initialisers read it.
    DataPtr data;
    Tracks tracks{*data};
    Pose pose{*data};
    std::vector<float> alphas = std::vector<float>(data->slots.size());
    std::vector<TexturePtr> pages;
    std::string file;
    float timeScale = 1;
    bool isPosed = false;
};

Skeleton::Skeleton(const std::string& jsonFile, const std::string& atlasFile) : Skeleton(load(jsonFile, atlasFile)) {
    // The name is kept even if loading failed and the figure is empty.
    state_->file = jsonFile;
}

Skeleton::Skeleton(const std::string& name, Point position) : Skeleton(name + ".json", name + ".atlas") {
    setPosition(position);
}

Skeleton::Skeleton(DataPtr data) : state_(std::make_unique<State>(std::move(data))) {}

// Defined here because the `unique_ptr` needs the complete `State` to delete it.
Skeleton::~Skeleton() = default;

const DataPtr& Skeleton::data() const { return state_->data; }

const std::string& Skeleton::file() const { return state_->file; }

void Skeleton::setAnimation(int track, std::string_view name, bool loop) {
    state_->changeTracks().set(track, name, loop);
}

void Skeleton::addAnimation(int track, std::string_view name, bool loop, float delay) {
    state_->changeTracks().queue(track, name, loop, delay);
}

void Skeleton::clearTrack(int track) { state_->changeTracks().clear(track); }

std::string_view Skeleton::currentAnimation(int track) const {
    const auto* found = state_->tracks.find(track);
    return found && found->current.animation ? found->current.animation->name : std::string_view();
}

bool Skeleton::hasQueued(int track) const {
    const auto* found = state_->tracks.find(track);
    return found && !found->queue.empty();
}

// A negative scale becomes 0, which holds the animations still. The pose stays valid, since the
// scale first matters in the next `advance`.
void Skeleton::setTimeScale(float scale) { state_->timeScale = std::max(0.0f, scale); }

void Skeleton::setToSetupPose() {
    state_->resetAlphas();
    state_->changeTracks().forgetPast();
}

std::vector<std::string> Skeleton::slotNames() const { return namesOf(data()->slots); }

std::vector<std::string> Skeleton::animationNames() const { return namesOf(data()->animations); }

float Skeleton::animationDuration(std::string_view name) const {
    const auto* animation = data()->findAnimation(name);
    // The length belongs to the motion that the animation names, and the time scale is not counted
    // in.
    return animation ? data()->motionOf(*animation).duration : 0;
}

void Skeleton::setSlotAlpha(std::string_view slot, float alpha) {
    const int index = data()->findSlot(slot);
    // The pose need not be worked out again, as these alphas are no part of it.
    if (index != SkeletonData::kNone) state_->alphas[index] = std::clamp(alpha, 0.0f, 1.0f);
}

float Skeleton::slotAlpha(std::string_view slot) const {
    const int index = data()->findSlot(slot);
    // Answers with the leader's alpha, the one that drawing uses.
    return index == SkeletonData::kNone ? 0 : state_->alphas[data()->slots[index].leader];
}

std::optional<BonePose> Skeleton::bone(std::string_view name) const {
    const int index = data()->findBone(name);
    if (index == SkeletonData::kNone) return std::nullopt;
    const Pose& pose = state_->posed();
    // The position includes the bone's ancestors, whereas scale and rotation are relative to its
    // parent.
    return BonePose{pose.position(index),
                    {pose.local(index, SkeletonData::ScaleX), pose.local(index, SkeletonData::ScaleY)},
                    pose.local(index, SkeletonData::Rotation)};
}

Rect Skeleton::contentBox() const {
    constexpr float kFar = std::numeric_limits<float>::max();
    // The corners start inside out, so the first part sets both. If no part is shown, `low` stays
    // above `high` and the result is the empty box.
    Point low{kFar, kFar}, high{-kFar, -kFar};
    state_->forEachShownPart([&](const Pose::Part& part, float) {
        const Rect box = part.toSkeleton.hull(part.picture->place);
        low = {std::min(low.x, box.left()), std::min(low.y, box.bottom())};
        high = {std::max(high.x, box.right()), std::max(high.y, box.top())};
    });
    return low.x > high.x ? Rect{} : Rect{low, {high.x - low.x, high.y - low.y}};
}

void Skeleton::advance(float seconds) { state_->changeTracks().advance(seconds * state_->timeScale); }

void Skeleton::draw(Painter& painter, const Transform& toWorld) {
    const int opacity = shownOpacity();
    if (opacity == 0) return;
    const Color tint = shownColor();
    state_->forEachShownPart([&](const Pose::Part& part, float alpha) {
        const TexturePtr& page = state_->pages[part.picture->page];
        // A part whose texture did not load is left out here, though `contentBox` still counts it.
        if (!page) return;
        const auto [red, green, blue, keyedAlpha] = part.colour;
        // The node's tint and opacity are scaled by the slot's values: an opacity of 255 with a
        // slot alpha of 0.5 and a keyed alpha of 0.5 gives 64.
        const Ink ink{{scaled(tint.r, red), scaled(tint.g, green), scaled(tint.b, blue)},
                      scaled(opacity, alpha * keyedAlpha)};
        painter.picture(page, part.picture->region, part.picture->place, toWorld * part.toSkeleton, ink);
    });
}

}  // namespace mq

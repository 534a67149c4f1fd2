/*
 * Shows and hides slots by alpha, finds animations by name, and keeps idles queued behind whatever
 * a track plays. The idle watcher is a timer stored on the skeleton under a fixed name, which is
 * how `stopIdling` finds it without a handle. The sparkles are skeletons too, and share one setup
 * that starts their animation at once.
 */
#include "shell/toolkit/skeletons.h"

#include <algorithm>
#include <cctype>

#include "platform/actions/actions.h"
#include "platform/core/random.h"
#include "shell/toolkit/nodes.h"

namespace mq {
namespace {

constexpr const char* kIdleWatcher = "idle watcher";
constexpr const char* kGlint = "gliter_1";
constexpr int kGlintTrack = 1;

// The match respects case, and an empty `part` matches every slot.
void setAlphaWhereNamed(Skeleton* skeleton, std::string_view part, float alpha) {
    for (const std::string& slot : skeleton->slotNames()) {
        if (slot.find(part) != std::string::npos) skeleton->setSlotAlpha(slot, alpha);
    }
}

Skeleton* addSparkle(Node* parent, Point position, int zOrder, bool loop) {
    Skeleton* sparkle = createSkeletonAnimation(parent, "Gliter.json", "Gliter.atlas", 1, position, zOrder);
    sparkle->setAnimation(kGlintTrack, kGlint, loop);
    return sparkle;
}

}  // namespace

void HideSlot(Skeleton* skeleton, std::string_view name) { skeleton->setSlotAlpha(name, 0); }
void ShowSlot(Skeleton* skeleton, std::string_view name) { skeleton->setSlotAlpha(name, 1); }
void HideSlotSubStr(Skeleton* skeleton, std::string_view part) { setAlphaWhereNamed(skeleton, part, 0); }
void ShowSlotSubStr(Skeleton* skeleton, std::string_view part) { setAlphaWhereNamed(skeleton, part, 1); }

// Touches at most the one slot `name`, and does not search the skeleton for others that contain
// `part`.
void ShowSlotSubStr(Skeleton* skeleton, std::string_view part, std::string_view name) {
    if (name.find(part) != std::string_view::npos) ShowSlot(skeleton, name);
}

float GetAnimationDuration(const Skeleton* skeleton, std::string_view name) {
    return skeleton->animationDuration(name);
}

bool CompareRunningAnimation(const Skeleton* skeleton, std::string_view name) {
    // An empty name never counts as running, even if track 0 reports an empty one.
    return !name.empty() && skeleton->currentAnimation(0) == name;
}

std::string GetRandomTapAnimation(const Skeleton* skeleton) {
    std::vector<std::string> taps = skeleton->animationNames();
    // The lambda lowers its own copy of the name, so "Tap_1" matches and is still returned as
    // "Tap_1". The letters pass as unsigned char because `tolower` is undefined for negative
    // values.
    std::erase_if(taps, [](std::string name) {
        std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
        return name.find("tap") == std::string::npos;
    });
    return taps.empty() ? "NOTFOUND" : random::pick(taps);
}

void keepIdling(Skeleton* skeleton, int track, std::function<void()> queueIdle) {
    stopIdling(skeleton);
    // Once `queueIdle` has queued something, the check holds it back until that entry starts to
    // play. A callback that queues nothing is called again in the next step.
    skeleton->scheduleEvery(kIdleWatcher, 0, [skeleton, track, queueIdle = std::move(queueIdle)] {
        if (!skeleton->hasQueued(track)) queueIdle();
    });
}

void keepIdling(Skeleton* skeleton, int track, std::vector<std::string> idles) {
    keepIdling(skeleton, track, [skeleton, track, idles = std::move(idles)] {
        // Queued without looping, so that each idle ends and a new draw can follow it.
        skeleton->addAnimation(track, random::pick(idles), false);
    });
}

void stopIdling(Skeleton* skeleton) { skeleton->unschedule(kIdleWatcher); }

Skeleton* addGlintingSparkle(Node* parent, Point position, float interval, int zOrder) {
    Skeleton* sparkle = addSparkle(parent, position, zOrder, false);
    // The wait comes first because `addSparkle` has already started a glint: an interval of 5
    // glints at 0, 5 and 10 seconds.
    sparkle->run(forever(wait(interval), call([sparkle] { sparkle->setAnimation(kGlintTrack, kGlint, false); })));
    return sparkle;
}

Skeleton* addLoopingSparkle(Node* parent, Point position, int zOrder) {
    Skeleton* sparkle = addSparkle(parent, position, zOrder, true);
    sparkle->setOpacity(0);
    return sparkle;
}

}  // namespace mq

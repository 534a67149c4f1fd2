#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/skeleton/skeleton.h"

namespace mq {

// Outfits and props are slots that are shown and hidden by their alpha.
void HideSlot(Skeleton* skeleton, std::string_view name);
void ShowSlot(Skeleton* skeleton, std::string_view name);
void HideSlotSubStr(Skeleton* skeleton, std::string_view part);
void ShowSlotSubStr(Skeleton* skeleton, std::string_view part);
void ShowSlotSubStr(Skeleton* skeleton, std::string_view part, std::string_view name);

float GetAnimationDuration(const Skeleton* skeleton, std::string_view name);
/// On track 0.
bool CompareRunningAnimation(const Skeleton* skeleton, std::string_view name);
/// One of the animations with "tap" in the name, or "NOTFOUND".
std::string GetRandomTapAnimation(const Skeleton* skeleton);

// Debugging aids, silent in the shipped game.
inline void PrintAllAnimation(const Skeleton*) {}
inline void PrintAllSlots(const Skeleton*) {}
inline void PrintAllBones(const Skeleton*) {}
inline void PrintAllBonesPosition(const Skeleton*) {}

/// The idle watcher: calls `queueIdle` in every step in which nothing waits behind the track's animation, so that an
/// idle always follows whatever plays. It is a timer of the skeleton, and replaces the watcher that it had.
void keepIdling(Skeleton* skeleton, int track, std::function<void()> queueIdle);
/// Queues one of the names, drawn at random.
void keepIdling(Skeleton* skeleton, int track, std::vector<std::string> idles);
void stopIdling(Skeleton* skeleton);

/// A sparkle that glints now and then again every `interval` seconds.
Skeleton* addGlintingSparkle(Node* parent, Point position, float interval, int zOrder = 0);
/// A sparkle that glints without a pause, for its caller to fade in and out; it starts at opacity 0.
Skeleton* addLoopingSparkle(Node* parent, Point position, int zOrder = 0);

}  // namespace mq

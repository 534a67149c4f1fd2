#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/actions/action.h"
#include "platform/core/geometry.h"

// A "to" action takes its start value when it starts and ends exactly on its target. A "by" action adds to whatever
// else moves the node meanwhile. Times are seconds, angles clockwise degrees.
namespace mq {

// Instant steps.
Action call(std::function<void()> callback);
/// A callback that is given the node which runs it.
Action callWith(std::function<void(Node&)> callback);
Action place(Point position);
Action show();
Action hide();
/// Mirrors the image of a sprite.
Action flipX(bool flipped);
/// Removal stops the node's actions, so nothing after this step runs.
Action removeSelf();

// Timed steps.
Action wait(float seconds);
Action moveTo(float seconds, Point position);
Action moveBy(float seconds, Point offset);
Action jumpBy(float seconds, Point offset, float height, int jumps);
/// Along a cardinal spline, the same time for each leg. Tension 1 gives straight legs.
Action splineThrough(float seconds, std::vector<Point> points, float tension);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float x, float y);
/// The short way round.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
/// Each angle the short way round.
Action rotate3DTo(float seconds, Vector3 degrees);
Action rotate3DBy(float seconds, Vector3 degrees);
Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action tintTo(float seconds, Color color);
/// For a progress bar.
Action progressTo(float seconds, float percent);
/// Shows each image on a sprite for `secondsPerFrame`; the last one stays.
Action animate(std::vector<std::string> images, float secondsPerFrame);

enum class Ease { SineIn, SineOut, SineInOut, BackIn, BackOut, BackInOut, BounceIn, BounceOut, BounceInOut };
Action eased(Ease ease, Action action);

/// One after another. Time that is left over from a step goes to the next.
Action sequence(std::vector<Action> steps);
/// Side by side, as long as the longest.
Action together(std::vector<Action> steps);

/// A count of `kEndless` or one less never ends.
inline constexpr std::uint32_t kEndless = 4294967295;
Action repeat(std::uint32_t times, Action action);

namespace detail {
template <typename... More>
std::vector<Action> listOf(More&&... actions) {
    std::vector<Action> list;
    list.reserve(sizeof...(actions));
    (list.push_back(std::forward<More>(actions)), ...);
    return list;
}
}  // namespace detail

template <typename... More>
Action sequence(Action first, More... more) {
    return sequence(detail::listOf(std::move(first), std::move(more)...));
}

template <typename... More>
Action together(Action first, More... more) {
    return together(detail::listOf(std::move(first), std::move(more)...));
}

/// The steps in sequence, again and again.
template <typename... More>
Action forever(Action first, More... more) {
    return repeat(kEndless, sequence(std::move(first), std::move(more)...));
}

}  // namespace mq

#pragma once

// Moments inside the platform at which a test steps in, to bring about an order of events that it cannot time from
// outside. In the game `MARQUELLE_HOOK` is nothing and no hook exists. A file that reaches a hook is named in
// `hooked_sources` (src/CMakeLists.txt), which builds it a second time with MARQUELLE_TEST_HOOKS for the tests, and
// links that copy with the game's build of every other file: so nothing that a header declares, no member and no
// friend, may depend on MARQUELLE_TEST_HOOKS.
#ifdef MARQUELLE_TEST_HOOKS

#include <atomic>
#include <functional>

namespace mq::hooks {

/// On the pausing thread, between stopping the clock and marking the touches that have begun.
inline std::function<void()> withinPause;
/// On the game's thread, between an event's or a step's read of the clock and its cancel of an interrupted touch.
inline std::function<void()> afterClockRead;

/// On a decoding worker, under the workers' lock, each time that it finds memory to give back, with whether it gives it
/// back now. Tests set it while the workers run, so it is a plain function, set and read whole.
inline std::atomic<void (*)(bool now)> memoryToGiveBackSeen = nullptr;

inline void reach(const std::function<void()>& hook) {
    if (hook) hook();
}

template <typename... Arguments>
void reach(const std::atomic<void (*)(Arguments...)>& hook, Arguments... arguments) {
    if (const auto function = hook.load()) function(arguments...);
}

}  // namespace mq::hooks

#define MARQUELLE_HOOK(name, ...) ::mq::hooks::reach(::mq::hooks::name __VA_OPT__(, ) __VA_ARGS__)

#else

#define MARQUELLE_HOOK(name, ...) static_cast<void>(0)

#endif

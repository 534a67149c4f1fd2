#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/skeleton/skeleton.h"

// Voices and the mouths that go with them. The delays are actions of the node that is given.
namespace mq {

/// Plays the clip as the voice line after `delay`, and returns its length.
float speakAfter(Node* scene, float delay, const std::string& clip);

/// Plays the first clip at once and each other as the one before ends, then calls `then`. Returns their whole length.
float speakInTurn(Node* scene, const std::vector<std::string>& clips, std::function<void()> then = {});

/// Clears track 0 and starts the animation on it. Under an idle watcher even a looping one lasts a single pass.
void startAfresh(Skeleton* skeleton, std::string_view animation, bool loop);

/// Starts the looping `mouth` animation, and after `seconds` queues `idle` once.
void lipSync(Skeleton* speaker, std::string_view mouth, float seconds, std::string idle);

}  // namespace mq

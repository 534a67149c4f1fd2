#include "platform/skeleton/tracks.h"

#include <cmath>

namespace platform {
namespace {

// Lengths and steps are rounded, so sixty steps may fall short of a second by a hair.
constexpr double kSlack = 1e-5;

}  // namespace

void Tracks::set(int number, std::string_view name, bool loop) {
    const auto* animation = data_->findAnimation(name);
    if (!animation || number < 0) return;
    Track& target = track(number);
    target.queue.clear();
    start(target, {animation, loop});
}

void Tracks::queue(int number, std::string_view name, bool loop) {
    const auto* animation = data_->findAnimation(name);
    if (!animation || number < 0) return;
    Track& target = track(number);
    if (isAtRest(target)) {
        start(target, {animation, loop});
    } else {
        target.queue.push_back({animation, loop});
    }
}

void Tracks::clear(int number) {
    const Track* found = find(number);
    if (!found || !found->current.animation) return;
    Track& target = track(number);
    target.queue.clear();
    start(target, {});
}

void Tracks::advance(float seconds) {
    for (Track& each : tracks_) advance(each, seconds);
}

const Tracks::Track* Tracks::find(int number) const {
    const auto found = std::ranges::find(tracks_, number, &Track::number);
    return found == tracks_.end() ? nullptr : &*found;
}

Tracks::Track& Tracks::track(int number) {
    const auto place = std::ranges::lower_bound(tracks_, number, {}, &Track::number);
    return place != tracks_.end() && place->number == number ? *place : *tracks_.insert(place, Track{number});
}

bool Tracks::isAtRest(const Track& track) const {
    const Entry& entry = track.current;
    return !entry.animation || (!entry.loop && track.queue.empty() && entry.time + kSlack >= length(entry));
}

void Tracks::start(Track& track, const Entry& entry) {
    // An entry that is replaced in the step in which it started was never seen: fade from the one before it.
    const bool justStarted = track.fadeLeft == data_->fade;
    if (hasPlayed_ && !justStarted) {
        track.previous = track.current;
        track.fadeLeft = data_->fade;
    }
    track.current = entry;
    if (entry.animation && entry.animation->skin != SkeletonData::kNone) skin_ = entry.animation->skin;
}

void Tracks::advance(Track& track, float seconds) {
    track.fadeLeft = std::max(0.0f, track.fadeLeft - seconds);
    Entry& entry = track.current;
    if (!entry.animation) return;
    hasPlayed_ = true;

    entry.time += seconds;
    while (entry.time + kSlack >= length(entry)) {
        const double leftover = std::max(0.0, entry.time - length(entry));
        entry.time = length(entry);
        if (track.queue.empty()) {
            if (entry.loop && length(entry) > 0) entry.time = std::fmod(leftover, length(entry));
            return;
        }
        start(track, track.queue.front());
        track.queue.erase(track.queue.begin());
        entry.time = leftover;
    }
}

}  // namespace platform

/*
 * Keeps the playing time of numbered tracks, each with a current entry, a queue, and the entry
 * that it fades from. Callers name an animation through `set` or `queue`; `start` is the one place
 * that swaps an entry in, and `advance` moves time on and takes queued entries when they fall due.
 * The worn skin and `hasPlayed_` are shared by all tracks, so what happens on one affects how the
 * next entry starts on another.
 */
#include "platform/skeleton/tracks.h"

#include <cmath>

namespace mq {
namespace {

// Lengths and steps are rounded, so sixty steps may fall short of a second by a hair.
constexpr double kSlack = 1e-5;

// A loop ends at its next full pass: with a length of 2 and a time of 3.5, that is (1 + 1) * 2 =
// 4.
double endOfPass(const Tracks::Entry& entry) {
    const double length = entry.motion->duration;
    return entry.loop && length > 0 ? (std::floor(entry.time / length) + 1) * length : length;
}

}  // namespace

float Tracks::Entry::moment() const {
    if (!motion) return 0;
    const double length = motion->duration;
    return static_cast<float>(loop && length > 0 ? std::fmod(time, length) : std::min(time, length));
}

void Tracks::set(int number, std::string_view name, bool loop) {
    const auto* animation = data_->findAnimation(name);
    if (!animation || number < 0) return;
    Track& target = track(number);
    target.queue.clear();
    start(target, {animation, &data_->motionOf(*animation), loop});
}

void Tracks::queue(int number, std::string_view name, bool loop, float delay) {
    const auto* animation = data_->findAnimation(name);
    if (!animation || number < 0) return;
    Track& target = track(number);
    const Entry& last = target.queue.empty() ? target.current : target.queue.back();
    Entry entry{animation, &data_->motionOf(*animation), loop};
    // A positive delay counts from the start of the entry before, not from its end. On an empty
    // track `startsAt` stays 0, so the entry starts at once and an empty track holds no queue.
    if (last.motion) entry.startsAt = delay > 0 ? delay : endOfPass(last);

    if (target.queue.empty() && last.time + kSlack >= entry.startsAt) {
        start(target, entry);
    } else {
        target.queue.push_back(entry);
    }
}

void Tracks::clear(int number) {
    const Track* found = find(number);
    if (!found || !found->current.motion) return;
    Track& target = track(number);
    target.queue.clear();
    // Starting an empty entry, rather than erasing the track, lets the old animation fade out.
    start(target, {});
}

void Tracks::advance(float seconds) {
    for (Track& each : tracks_) advance(each, seconds);
}

void Tracks::forgetPast() {
    hasPlayed_ = false;
    for (Track& each : tracks_) each.fadeLeft = 0;
}

const Tracks::Track* Tracks::find(int number) const {
    const auto found = std::ranges::find(tracks_, number, &Track::number);
    return found == tracks_.end() ? nullptr : &*found;
}

Tracks::Track& Tracks::track(int number) {
    // Keeps the tracks sorted by number. An insertion may move them, so references from earlier
    // calls must not be kept.
    const auto place = std::ranges::lower_bound(tracks_, number, {}, &Track::number);
    return place != tracks_.end() && place->number == number ? *place : *tracks_.insert(place, Track{number});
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
    // Runs down before anything starts, so an entry started below keeps its whole fade, by which
    // `start` recognises it.
    track.fadeLeft = std::max(0.0f, track.fadeLeft - seconds);
    Entry& current = track.current;
    if (!current.motion) return;
    hasPlayed_ = true;

    current.time += seconds;
    while (!track.queue.empty() && current.time + kSlack >= track.queue.front().startsAt) {
        Entry next = track.queue.front();
        track.queue.erase(track.queue.begin());
        // The surplus carries over: at 2.01 with a start at 2, the next entry begins at 0.01. The
        // slack can make this negative, hence the floor.
        next.time = std::max(0.0, current.time - next.startsAt);
        current.time = next.startsAt;
        start(track, next);
    }
}

}  // namespace mq

#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/skeleton/skeleton_data.h"

namespace mq {

/// What a skeleton plays, and for how long it has. It keeps time only; Pose turns that into a posture.
class Tracks {
public:
    struct Entry {
        const SkeletonData::Animation* animation = nullptr;
        const SkeletonData::Motion* motion = nullptr;
        bool loop = false;
        double startsAt = 0;  ///< in the time of the entry before it
        double time = 0;      ///< since it started

        /// The place in the motion.
        float moment() const;
    };

    struct Track {
        int number = 0;
        Entry current;  ///< no animation on an empty track
        std::vector<Entry> queue;
        Entry previous;  ///< as it stood when it gave way
        float fadeLeft = 0;
    };

    explicit Tracks(const SkeletonData& data) : data_(&data) {}

    /// Unknown names and negative track numbers do nothing.
    void set(int number, std::string_view name, bool loop);
    void queue(int number, std::string_view name, bool loop, float delay = 0);
    void clear(int number);
    void advance(float seconds);
    /// Whatever plays now or next is not faded into.
    void forgetPast();

    const Track* find(int number) const;
    std::span<const Track> all() const { return tracks_; }  // lowest first

    /// That of the last animation to name one.
    int skin() const { return skin_; }

private:
    Track& track(int number);
    void start(Track& track, const Entry& entry);
    void advance(Track& track, float seconds);

    const SkeletonData* data_;
    std::vector<Track> tracks_;
    int skin_ = 0;
    bool hasPlayed_ = false;  ///< until then there is no posture to fade from
};

}  // namespace mq

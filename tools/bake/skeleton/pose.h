#pragma once

#include <vector>

#include "core/job.h"
#include "skeleton/posture.h"

namespace bake {

// What reading poses and motions needs, and hands down to the ones that they name.
struct Reading {
    Body& body;
    Fingerprint& fingerprint;  // takes in every named entry that is read
    bool mirrored = false;
    int depth = 0;

    // Looks up "name", or "~name" for its mirror image, fills its placeholders, and says how to read it.
    std::pair<Row, Reading> open(const std::string& section, const std::string& name, const Row& user) const;
};

// Changes to a posture. What it does not name stays as it was.
class Pose {
public:
    enum class Mode { Replace, Add };

    Pose() = default;
    // `source` is a pose's name, a table of bones and slots, or a list of those.
    Pose(const Value& source, const Row& user, const Reading& reading, Mode mode);

    // `share` scales the numbers of a pose that adds.
    void apply(const Body& body, Posture& posture, double share = 1) const;

private:
    struct Step {
        enum Kind { Set, Show, ReleaseEnd, ReleaseLimb } kind;
        int index;
        double value = 0;
    };

    void read(const Value& source, const Row& user, const Reading& reading);
    void readPart(const std::string& name, const Row& part, const Reading& reading);
    void readBone(int bone, const Row& part, const Reading& reading);
    void readReach(int bone, const Row& part, const Reading& reading);
    void readSlot(int slot, const Row& part, const Body& body);
    void set(int index, double value) { steps_.push_back({Step::Set, index, value}); }

    Mode mode_ = Mode::Replace;
    std::vector<Step> steps_;
};

}  // namespace bake

#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/row.h"

namespace bake {

// The content of a file.
using Bytes = std::string;

// A 64-bit hash of what it is given, in order.
class Fingerprint {
public:
    Fingerprint& add(std::string_view bytes);
    Fingerprint& add(Fingerprint other);
    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 0;
};

struct Job {
    // File names in the pack.
    std::vector<std::string> outputs;
    // Of every source that the outputs depend on. The names and the kind's own code are added by the baker.
    Fingerprint fingerprint;
    // Gives the content of each output, in their order. Runs only when they are out of date, beside other jobs.
    std::function<std::vector<Bytes>()> make;
};

// A kind of row. Whatever `plan` or a job throws is reported with the row's file and line.
struct Kind {
    // "voice" for `[[voice]]` rows.
    std::string name;
    // The folder of tools/bake that holds its code: a change there bakes its rows again.
    std::string folder;
    // The sections of named entries that it reads, such as "rig" for `[rig.girl]`.
    std::vector<std::string> sections;
    // Called for each expanded row, from many threads at once, whenever any source has changed. So it checks and
    // fingerprints, and leaves the slow work to the job. The row outlives the job.
    std::function<Job(const Row&)> plan;
};

}  // namespace bake

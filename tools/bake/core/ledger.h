#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <string>

#include "core/job.h"

namespace bake {

// The pack's folder, and a record of what each file in it was baked from. The record and the files being written lie in
// a folder beside the pack. Whenever the baker is stopped, a file is either whole and recorded, or counts as not done.
class Ledger {
public:
    // Waits while another baker works on the same pack.
    explicit Ledger(const std::filesystem::path& pack);
    ~Ledger();

    // Whether the last bake was of everything, from these sources, and all its files are still there.
    bool isComplete(Fingerprint sources) const;
    bool isCurrent(const std::string& name, Fingerprint fingerprint) const;

    // Deletes the files that an earlier bake made and that are not among `wanted`.
    void removeAllBut(const std::set<std::string>& wanted);
    // Must come before the files are stored, so that new content never stands under an old record.
    void begin(const std::set<std::string>& names);
    // May be called from many threads.
    void store(const std::string& name, Fingerprint fingerprint, const Bytes& content);
    void markComplete(Fingerprint sources);

private:
    struct Record {
        std::uint64_t fingerprint = 0;
        std::uintmax_t size = 0;
    };

    bool isIntact(const std::string& name, const Record& record) const;
    void append(const std::string& name, const Record& record);

    std::filesystem::path pack_;
    std::filesystem::path work_;
    int lock_ = -1;
    std::map<std::string, Record> records_;
    std::uint64_t completeFor_ = 0;
    std::mutex mutex_;
    std::ofstream journal_;
};

}  // namespace bake

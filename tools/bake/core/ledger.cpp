/*
 * Decides which files of a pack can be kept, from a journal read once under an exclusive lock.
 * Queries and removeAllBut() come first, then begin() writes a fresh journal, store() adds a line
 * for each finished file, and markComplete() comes last. store() leaves the records in memory
 * alone, so the queries do not see what it has written.
 */
#include "core/ledger.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>

#include "core/files.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

// The journal has a line "fingerprint size name" for each file, and later lines win. This name stands for the whole
// pack.
const std::string kWholePack = "/";

}  // namespace

Ledger::Ledger(const fs::path& pack) : pack_(pack), work_(pack.string() + ".work") {
    fs::create_directories(pack_);
    fs::create_directories(work_);
    lock_ = open((work_ / "lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644);
    // flock() blocks until the other holder closes its descriptor or ends, so the journal must be
    // read after this.
    if (lock_ < 0 || flock(lock_, LOCK_EX) != 0) throw std::runtime_error("cannot lock " + work_.string());

    std::ifstream in(work_ / "journal");
    // A last line without its end was cut short.
    for (std::string line; std::getline(in, line) && !in.eof();) {
        std::istringstream fields(line);
        Record record;
        std::string name;
        // ignore() skips the one space before the name, and getline() then keeps any blanks within
        // it. Lines that do not parse are passed over.
        if (!(fields >> record.fingerprint >> record.size) || !std::getline(fields.ignore(), name)) continue;
        if (name == kWholePack) {
            completeFor_ = record.fingerprint;
        } else {
            records_[name] = record;
        }
    }
}

Ledger::~Ledger() { close(lock_); }

bool Ledger::isIntact(const std::string& name, const Record& record) const {
    std::error_code missing;
    // For a missing file this overload returns the largest value instead of throwing, which
    // matches no real size. Content of the same size is not noticed.
    return fs::file_size(pack_ / name, missing) == record.size;
}

bool Ledger::isComplete(Fingerprint sources) const {
    return completeFor_ == sources.value() &&
           std::ranges::all_of(records_, [this](const auto& entry) { return isIntact(entry.first, entry.second); });
}

bool Ledger::isCurrent(const std::string& name, Fingerprint fingerprint) const {
    const auto found = records_.find(name);
    return found != records_.end() && found->second.fingerprint == fingerprint.value() && isIntact(name, found->second);
}

void Ledger::removeAllBut(const std::set<std::string>& wanted) {
    std::erase_if(records_, [&](const auto& entry) {
        if (wanted.contains(entry.first)) return false;
        // The journal still lists the file until begin() rewrites it; if the run stops before
        // that, the size check rejects the entry.
        fs::remove(pack_ / entry.first);
        return true;
    });
}

void Ledger::begin(const std::set<std::string>& names) {
    fs::remove_all(work_ / "partial");
    fs::create_directory(work_ / "partial");
    // An empty record marks the file as not done until store() adds a later line.
    for (const std::string& name : names) records_[name] = {};

    journal_.open(work_ / "partial/journal");
    for (const auto& [name, record] : records_) append(name, record);
    // The rename swaps in a finished journal, so a stop leaves the old or the new one. The open
    // stream follows the file, and later lines land in it. It has no line for the whole pack until
    // markComplete().
    fs::rename(work_ / "partial/journal", work_ / "journal");
}

void Ledger::store(const std::string& name, Fingerprint fingerprint, const Bytes& content) {
    // The name is hashed because it may contain folders, which do not exist under "partial".
    const fs::path partial = work_ / "partial" / std::to_string(Fingerprint().add(name).value());
    writeFile(partial, content);
    fs::create_directories((pack_ / name).parent_path());
    fs::rename(partial, pack_ / name);
    // Recorded only once the file is in place; a stop before this line leaves the empty record
    // from begin() in force.
    append(name, {fingerprint.value(), content.size()});
}

void Ledger::markComplete(Fingerprint sources) { append(kWholePack, {sources.value(), 0}); }

void Ledger::append(const std::string& name, const Record& record) {
    const std::scoped_lock lock(mutex_);
    // endl flushes each line, so a finished file stays recorded if the process is killed later.
    journal_ << record.fingerprint << ' ' << record.size << ' ' << name << std::endl;
    if (!journal_) throw std::runtime_error("cannot write in " + work_.string());
}

}  // namespace bake

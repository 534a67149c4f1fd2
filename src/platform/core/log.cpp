/*
 * Sends each line to the sink, or warnings to standard error when none is set. All calls meet in
 * `write`, and one mutex guards the sink and the names already reported.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <mutex>
#include <set>

namespace mq::logging {
namespace {

struct Log {
    // Recursive because `missingAsset` holds it while `warn` locks it again; a sink may log for
    // the same reason.
    std::recursive_mutex mutex;
    std::function<void(Level, const std::string&)> sink;
    std::set<std::string, std::less<>> reported;
};

// Never destroyed: settings are written, and may fail, while the process exits.
Log& theLog() {
    static Log* const instance = new Log;
    return *instance;
}

void write(Level level, const std::string& line) {
    // Held during the call of the sink, so lines from several threads arrive one at a time.
    const std::lock_guard lock(theLog().mutex);
    if (theLog().sink) {
        theLog().sink(level, line);
    } else if (level == Level::Warning) {
        std::fprintf(stderr, "marquelle: %s\n", line.c_str());
    }
}

}  // namespace

void debug(std::string_view tag, std::string_view message) {
    write(Level::Debug, std::string(tag).append(": ").append(message));
}

void warn(std::string_view message) { write(Level::Warning, std::string(message)); }

void missingAsset(std::string_view name, std::string_view why) {
    const std::lock_guard lock(theLog().mutex);
    // Only the name counts: a second report is dropped even if it gives another reason.
    if (!theLog().reported.emplace(name).second) return;
    std::string line = std::string("missing asset ").append(name);
    if (!why.empty()) line.append(": ").append(why);
    warn(line);
}

void setSink(std::function<void(Level, const std::string&)> sink) {
    const std::lock_guard lock(theLog().mutex);
    theLog().sink = std::move(sink);
    theLog().reported.clear();
}

}  // namespace mq::logging

/*
 * Adds up finished files under a lock and prints the total at most every 0.1 s on a terminal, or
 * every 5 s elsewhere.
 */
#include "core/progress.h"

#include <unistd.h>

#include <cstdio>

namespace bake {

using namespace std::chrono_literals;

Progress::Progress(std::size_t total) : total_(total), inPlace_(isatty(STDOUT_FILENO)) {}

void Progress::advance(std::size_t files) {
    const std::scoped_lock lock(mutex_);
    done_ += files;
    if (Clock::now() - shown_ < (inPlace_ ? 100ms : 5000ms)) return;
    shown_ = Clock::now();
    std::printf("Baking: %zu of %zu%c", done_, total_, inPlace_ ? '\r' : '\n');
    std::fflush(stdout);
}

// Reads the count without the lock, so call it after the last `advance` has returned.
void Progress::finish() const {
    const std::chrono::duration<double> taken = Clock::now() - start_;
    std::printf("Baked %zu file%s in %.1f s.\n", done_, done_ == 1 ? "" : "s", taken.count());
}

}  // namespace bake

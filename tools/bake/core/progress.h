#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>

namespace bake {

// Counts finished files on standard output: in place on a terminal, otherwise with a line now and then.
class Progress {
public:
    explicit Progress(std::size_t total);

    // May be called from many threads.
    void advance(std::size_t files);
    void finish() const;

private:
    using Clock = std::chrono::steady_clock;

    const std::size_t total_;
    const bool inPlace_;
    const Clock::time_point start_ = Clock::now();
    Clock::time_point shown_ = start_;
    std::size_t done_ = 0;
    std::mutex mutex_;
};

}  // namespace bake

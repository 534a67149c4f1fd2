// How memory goes back to the system while the game's thread allocates and frees in every frame.

#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "platform/core/memory.h"

namespace mq {
namespace {

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
constexpr bool kGlibcAllocates = true;
#else
constexpr bool kGlibcAllocates = false;
#endif

using Block = std::unique_ptr<char[]>;

Block allocate(std::size_t bytes) { return Block(new char[bytes]); }

/// Bytes in blocks that the allocator has mapped on their own.
double mappedBytes() { return static_cast<double>(mallinfo2().hblkhd); }

/// Of the calling thread: each time it slept for a lock, or for anything else.
long waitsOfThisThread() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_nvcsw;
}

// Left to itself, glibc maps a block on its own only if it is larger than the last such block freed, so that after a
// large picture the smaller ones would lie between blocks that stay, where only a trim could give them back.
TEST(Memory, PicturesThatTheHeapHasNoRoomForAreMappedOnTheirOwnAlsoAfterALargerOneIsFreed) {
    if (!kGlibcAllocates) GTEST_SKIP() << "the sanitizer's allocator maps what it will";
    allocate(std::size_t{16} << 20).reset();
    constexpr std::size_t kPictureBytes = 256 * 256 * 4;
    static_assert(kPictureBytes >= memory::kMappedBlockBytes);
    // Those that fit in what the heap holds free take its room, and the last two cannot.
    const std::size_t pictures = mallinfo2().fordblks / kPictureBytes + 2;
    const double before = mappedBytes();
    std::vector<Block> held;
    for (std::size_t i = 0; i < pictures; ++i) held.push_back(allocate(kPictureBytes));
    EXPECT_GE(mappedBytes() - before, 2 * kPictureBytes);
    held.clear();
    EXPECT_LE(mappedBytes(), before);
}

// A trim of glibc's heap holds each arena's lock while it walks the free blocks, and the game's thread allocates in
// the same arena. On a heap of many freed blocks, where a trim takes longest, the game's thread allocates and frees
// while another thread gives memory back, and must never sleep for a lock meanwhile.
TEST(Memory, IsGivenBackWithoutHoldingTheGameWhileItAllocates) {
    if (!kGlibcAllocates) GTEST_SKIP() << "the sanitizer's allocator holds its own locks while it gives memory back";
    // Too large for the allocator's per-thread cache, so that each allocation takes the arena's lock.
    constexpr std::size_t kBlock = 16 << 10;
    constexpr int kBlocks = 4096;
    constexpr int kLeastRounds = 20000;
    std::vector<Block> kept, freed;
    for (int i = 0; i < kBlocks; ++i) {
        for (auto* blocks : {&freed, &kept}) {
            blocks->push_back(allocate(kBlock));
            std::memset(blocks->back().get(), 1, kBlock);
        }
    }
    freed.clear();

    std::atomic<bool> go = false, done = false;
    double givingBackMilliseconds = 0;
    std::thread worker([&] {
        go.wait(false);
        const auto start = std::chrono::steady_clock::now();
        memory::giveBackFreeMemory();
        givingBackMilliseconds =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        done = true;
    });
    const long waitsBefore = waitsOfThisThread();
    go = true;
    go.notify_one();
    double longest = 0;
    int rounds = 0;
    for (; rounds < kLeastRounds || !done; ++rounds) {
        const auto start = std::chrono::steady_clock::now();
        Block block = allocate(kBlock);
        block[0] = 1;
        block.reset();
        longest = std::max(longest,
                           std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    const long waits = waitsOfThisThread() - waitsBefore;
    worker.join();
    std::printf("Giving memory back took %.2f ms; the longest of %d allocations meanwhile, %.3f ms\n",
                givingBackMilliseconds, rounds, longest);
    EXPECT_EQ(waits, 0) << "the game's thread slept while memory was given back";
}

}  // namespace
}  // namespace mq

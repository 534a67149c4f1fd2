#pragma once

#include <cstdint>

/// How the process's memory goes back to the system. From the moment that the library is loaded, each block of at
/// least `kMappedBlockBytes` that the heap has no room for, such as most pictures' pixels and a software renderer's
/// textures, is mapped on its own where the C library takes that setting, so that it goes back to the system as soon
/// as it is freed and leaves no hole in the heap.
namespace mq::memory {

/// Left to itself, glibc raises this to the size of each large block freed, up to 32 MB, so that the next pictures
/// would lie between blocks that stay, and the holes that they leave would grow without end.
inline constexpr int kMappedBlockBytes = 256 << 10;

/// Gives the system back what the allocator holds unused, where the C library has a way to do it, and gives whether
/// it did. Any thread: it can take milliseconds, and holds the allocator's locks meanwhile, so it is for a thread that
/// nothing waits for. On glibc nothing is done, since a trim holds the lock of the arena that the game's thread
/// allocates in.
bool giveBackFreeMemory();
/// How often it has been done, for those who check when.
std::uint64_t timesMemoryWasGivenBack();

}  // namespace mq::memory

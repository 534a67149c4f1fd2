#include "platform/core/memory.h"

#include <malloc.h>

#include <atomic>

#ifdef __BIONIC__
#include <android/api-level.h>
#include <dlfcn.h>
#endif

namespace mq::memory {
namespace {

std::atomic<std::uint64_t> timesGivenBack{0};

#ifdef __SANITIZE_ADDRESS__
// The address checker's allocator takes the C library's place, and holds freed blocks back on purpose.
extern "C" void __sanitizer_purge_allocator();  // NOLINT(bugprone-reserved-identifier)
#endif

#ifdef __BIONIC__
#ifndef M_PURGE
// Android's C library takes this option from API level 28 on, and older headers lack its name.
#define M_PURGE (-101)
#endif

/// Asks the phone, not the lowest level that the app was built for, which older phones run too. `mallopt` itself is
/// there from API level 26 on, so it is looked up rather than linked.
bool purge() {
    if (android_get_device_api_level() < 28) return false;
    using Option = int (*)(int, int);
    static const auto setOption = reinterpret_cast<Option>(dlsym(RTLD_DEFAULT, "mallopt"));
    return setOption && setOption(M_PURGE, 0) == 1;
}
#endif

/// Set as the library is loaded, before anything large is allocated, since a block stays where it was put. What is free
/// at the top of the heap goes back once it passes 4 MB, and not sooner, so that frames that allocate and free do not
/// shrink and grow the heap each time.
[[maybe_unused]] const bool largeBlocksMapped = [] {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, kMappedBlockBytes);
    mallopt(M_TRIM_THRESHOLD, 16 * kMappedBlockBytes);
#endif
    return true;
}();

bool giveBack() {
#ifdef __SANITIZE_ADDRESS__
    __sanitizer_purge_allocator();
    return true;
#elif defined(__BIONIC__)
    return purge();
#else
    // glibc could trim only by holding each arena's lock for milliseconds, while the game's thread allocates in the
    // same arena. Large blocks go back as they are freed, and the small holes left are reused by the next scene.
    return false;
#endif
}

}  // namespace

bool giveBackFreeMemory() {
    if (!giveBack()) return false;
    ++timesGivenBack;
    return true;
}

std::uint64_t timesMemoryWasGivenBack() { return timesGivenBack; }

}  // namespace mq::memory

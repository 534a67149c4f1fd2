// The entry for libFuzzer; scripts/fuzz runs it.

#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz/readers.h"

namespace {

std::uint32_t bigEndianAt(const std::uint8_t* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

/// Gives each whole chunk of a PNG the checksum of its type and data.
void mendPngChecksums(std::uint8_t* bytes, std::size_t size) {
    constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
    if (size < kSignature.size() || std::string_view(reinterpret_cast<const char*>(bytes), 8) != kSignature) return;
    // Each chunk is its length, its type, its data and its checksum.
    for (std::size_t at = kSignature.size(); size - at >= 12;) {
        const std::uint32_t length = bigEndianAt(bytes + at);
        if (length > size - at - 12) return;
        const auto checksum = static_cast<std::uint32_t>(crc32(0, bytes + at + 4, length + 4));
        for (int i = 0; i < 4; ++i) bytes[at + 8 + length + i] = static_cast<std::uint8_t>(checksum >> (24 - 8 * i));
        at += 12 + std::size_t{length};
    }
}

}  // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* bytes, std::size_t size, std::size_t maxSize);

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
    const char* reader = std::getenv("MARQUELLE_READER");
    mq::test::readAndUse(reader ? reader : "", {bytes, size});
    return 0;
}

// A PNG decoder refuses a chunk whose checksum fails before it reads the chunk, and nearly every change to a chunk
// makes it fail, so half the changes to a PNG have its checksums made right again.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* bytes, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    size = LLVMFuzzerMutate(bytes, size, maxSize);
    if (seed % 2 == 0) mendPngChecksums(bytes, size);
    return size;
}

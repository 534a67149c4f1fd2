// The entry for libFuzzer; scripts/fuzz runs it.

#include <zlib.h>

#include <cstdint>
#include <cstdlib>

#include "fuzz/png_chunks.h"
#include "fuzz/readers.h"

namespace {

/// Gives each whole chunk of a PNG the checksum of its type and data.
void mendPngChecksums(std::uint8_t* bytes, std::size_t size) {
    mq::test::forEachPngChunk(bytes, size, [bytes](std::size_t at, std::uint32_t length) {
        const auto checksum = static_cast<std::uint32_t>(crc32(0, bytes + at + 4, length + 4));
        for (int i = 0; i < 4; ++i) bytes[at + 8 + length + i] = static_cast<std::uint8_t>(checksum >> (24 - 8 * i));
    });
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

#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace mq::test {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

inline std::uint32_t bigEndianAt(const std::uint8_t* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

/// Calls `visit(at, length)` for each whole chunk of a PNG, in order, where `at` is the offset of the chunk and
/// `length` that of its data, up to the first that runs past the end. Each chunk is its length, its type, its data and
/// its checksum. Nothing if the bytes do not start as a PNG does.
template <typename Visit>
void forEachPngChunk(const std::uint8_t* bytes, std::size_t size, Visit visit) {
    if (std::string_view(reinterpret_cast<const char*>(bytes), size).substr(0, kPngSignature.size()) != kPngSignature)
        return;
    for (std::size_t at = kPngSignature.size(); size - at >= 12;) {
        const std::uint32_t length = bigEndianAt(bytes + at);
        if (length > size - at - 12) return;
        visit(at, length);
        at += 12 + std::size_t{length};
    }
}

}  // namespace mq::test

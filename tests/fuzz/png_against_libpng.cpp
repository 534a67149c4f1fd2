#include "fuzz/png_against_libpng.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <optional>
#include <stdexcept>

#include "fuzz/png_chunks.h"
#include "fuzz/readers.h"
#include "platform/render/image_file.h"
#include "support/png_reference.h"

namespace mq::test {
namespace {

/// As the game's loader refuses a longer side, libpng is told to.
constexpr std::uint32_t kLongestSide = 4096 - 2;
/// Deflate gives at most 1032 bytes for each byte that it reads.
constexpr std::uint64_t kMostInflation = 1032;

/// The bytes that the image data of a picture of this header inflates to at the least, one filter byte a row.
std::uint64_t leastRawBytes(std::uint32_t width, std::uint32_t height, int depth, int colourType) {
    const int channels = colourType == 2 ? 3 : colourType == 4 ? 2 : colourType == 6 ? 4 : 1;
    return std::uint64_t{height} * (1 + (std::uint64_t{width} * channels * depth + 7) / 8);
}

/// The game refuses a file that is far larger than its pixels can need, or whose image data could not inflate to
/// them, before it takes memory for them, where libpng takes the memory and reads on until it fails: these are bounds
/// of the game's, and no fault of either. Image data is counted up to a chunk that runs past the end, which libpng
/// would take memory for too, and refuse. The header is the first chunk.
bool beyondTheGamesBounds(const std::string& bytes) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    if (bytes.size() < 33) return false;
    const std::uint32_t width = bigEndianAt(data + 16), height = bigEndianAt(data + 20);
    std::string failure;
    if (!image_file::measure(bytes, failure) && failure == "it is far larger than its pixels can need") return true;
    std::uint64_t imageData = 0;
    forEachPngChunk(data, bytes.size(), [&](std::size_t at, std::uint32_t length) {
        if (bytes.compare(at + 4, 4, "IDAT") == 0) imageData += length;
    });
    return imageData * kMostInflation < leastRawBytes(width, height, data[24], data[25]);
}

/// Calls `visit(at, length)` for each chunk up to the end mark, as both readers stop there.
template <typename Visit>
void forEachChunkUpToTheEnd(const std::string& bytes, Visit visit) {
    bool ended = false;
    forEachPngChunk(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(),
                    [&](std::size_t at, std::uint32_t length) {
                        ended = ended || bytes.compare(at + 4, 4, "IEND") == 0;
                        if (!ended) visit(at, length);
                    });
}

/// The bytes that the image data of a picture of this header inflate to: an interlaced one is stored as seven smaller
/// pictures, and each row of each starts with its filter.
std::uint64_t rawBytes(std::uint32_t width, std::uint32_t height, int depth, int colourType, bool interlaced) {
    if (!interlaced) return leastRawBytes(width, height, depth, colourType);
    constexpr std::array<std::array<std::uint32_t, 4>, 7> kPasses{
        {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}};
    std::uint64_t bytes = 0;
    for (const auto& [left, top, across, down] : kPasses) {
        const std::uint32_t passWidth = width > left ? (width - left + across - 1) / across : 0;
        const std::uint32_t passHeight = height > top ? (height - top + down - 1) / down : 0;
        if (passWidth > 0) bytes += leastRawBytes(passWidth, passHeight, depth, colourType);
    }
    return bytes;
}

/// Why the image data do not end with the last row, if they do not. libpng reads them only a little past it, and says
/// that it does not always read their checksum, where the format holds the zlib stream to end there with its checksum
/// and nothing to follow it: here it is read to its end.
std::optional<std::string> imageDataPastTheRows(const std::string& bytes) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    std::string stream;
    forEachChunkUpToTheEnd(bytes, [&](std::size_t at, std::uint32_t length) {
        if (bytes.compare(at + 4, 4, "IDAT") == 0) stream += bytes.substr(at + 8, length);
    });
    z_stream inflater{};
    if (inflateInit(&inflater) != Z_OK) throw std::bad_alloc();
    inflater.next_in = reinterpret_cast<Bytef*>(stream.data());
    inflater.avail_in = static_cast<uInt>(stream.size());
    std::array<Bytef, 4096> scratch{};
    std::uint64_t inflated = 0;
    int result = Z_OK;
    while (result == Z_OK) {
        inflater.next_out = scratch.data();
        inflater.avail_out = scratch.size();
        result = inflate(&inflater, Z_NO_FLUSH);
        inflated += scratch.size() - inflater.avail_out;
    }
    inflateEnd(&inflater);
    const std::uint64_t rows = rawBytes(bigEndianAt(data + 16), bigEndianAt(data + 20), data[24], data[25], data[28]);
    if (result != Z_STREAM_END) return "the image data are damaged or unended past the last row";
    if (inflated != rows || inflater.avail_in > 0) return "the image data go on past the last row";
    return std::nullopt;
}

/// libpng cuts a palette of more colours than the depth of its pixels can tell apart short, without a word, as its
/// earlier versions did, where the format allows none. The header is a valid one.
std::optional<std::string> paletteBeyondItsDepth(const std::string& bytes) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    std::optional<std::string> why;
    forEachChunkUpToTheEnd(bytes, [&](std::size_t at, std::uint32_t length) {
        if (data[25] == 3 && bytes.compare(at + 4, 4, "PLTE") == 0 && length / 3 > 1U << data[24])
            why = "the palette has more colours than its pixels can tell apart";
    });
    return why;
}

/// Why the file breaks a rule of the format that libpng does not hold it to, if it does.
std::optional<std::string> whatLibpngPassesOver(const std::string& bytes) {
    if (auto palette = paletteBeyondItsDepth(bytes)) return palette;
    return imageDataPastTheRows(bytes);
}

/// Whether a warning of libpng's tells of damage to what the game shows. A chunk that a decoder may pass over is left
/// out when it is damaged, by both, and of those only the transparent colour changes the pixels that the game shows:
/// a damaged note does no harm to the picture, a damaged transparent colour does.
bool tellsOfDamage(const PngReference::Warning& warning) {
    // The case of a chunk type's first letter says whether it may be passed over.
    const bool mayBePassedOver = std::islower(static_cast<unsigned char>(warning.chunk[0]));
    return !mayBePassedOver || warning.chunk == "tRNS";
}

/// What libpng shows of the file: nothing if it fails, or if it warns of damage, and then `failure` says why.
std::optional<Pixels> libpngReading(const std::string& bytes, std::string& failure) {
    PngReference reference(bytes, kLongestSide);
    std::optional<Pixels> pixels = reference.decode();
    failure = reference.failure();
    const auto& warnings = reference.warnings();
    const auto damage = std::ranges::find_if(warnings, tellsOfDamage);
    if (pixels && damage != warnings.end()) failure = damage->message;
    if (pixels && damage == warnings.end()) failure = whatLibpngPassesOver(bytes).value_or("");
    if (failure.empty()) return pixels;
    return std::nullopt;
}

std::string sizeOf(const Pixels& pixels) {
    return std::to_string(pixels.width) + " x " + std::to_string(pixels.height);
}

std::string samplesAt(const Pixels& pixels, std::size_t at) {
    std::string samples;
    for (int channel = 0; channel < 4; ++channel) samples += ' ' + std::to_string(pixels.rgba[at + channel]);
    return samples;
}

/// Where the game shows other pixels than libpng, if anywhere: a sample off by more than 1. Where either is fully
/// transparent, its colour does not show.
std::optional<std::string> firstDifference(const Pixels& ours, const Pixels& theirs) {
    if (ours.width != theirs.width || ours.height != theirs.height)
        return "the game shows it " + sizeOf(ours) + " where libpng shows it " + sizeOf(theirs);
    for (std::size_t at = 0; at + 4 <= ours.rgba.size(); at += 4) {
        const bool shows = ours.rgba[at + 3] != 0 && theirs.rgba[at + 3] != 0;
        for (int channel = shows ? 0 : 3; channel < 4; ++channel) {
            if (std::abs(ours.rgba[at + channel] - theirs.rgba[at + channel]) <= 1) continue;
            const std::size_t pixel = at / 4;
            return "at " + std::to_string(pixel % ours.width) + ", " + std::to_string(pixel / ours.width) +
                   " the game shows" + samplesAt(ours, at) + " where libpng shows" + samplesAt(theirs, at);
        }
    }
    return std::nullopt;
}

}  // namespace

void readPngAgainstLibpng(const std::string& bytes) {
    if (!bytes.starts_with(kPngSignature)) return;
    std::string ourFailure;
    const std::optional<Pixels> ours = readPicture(bytes, ourFailure);
    if (!ours && beyondTheGamesBounds(bytes)) return;
    std::string theirFailure;
    const std::optional<Pixels> theirs = libpngReading(bytes, theirFailure);
    if (ours && !theirs) throw std::logic_error("the game shows it where libpng refuses it: " + theirFailure);
    if (!ours && theirs) throw std::logic_error("the game refuses it where libpng shows it: " + ourFailure);
    if (!ours) return;
    if (auto difference = firstDifference(*ours, *theirs)) throw std::logic_error(*difference);
}

}  // namespace mq::test

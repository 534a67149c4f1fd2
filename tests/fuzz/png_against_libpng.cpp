#include "fuzz/png_against_libpng.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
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
    if (!pixels || damage == warnings.end()) return pixels;
    failure = damage->message;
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

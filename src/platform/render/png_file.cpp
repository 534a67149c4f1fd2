#include "platform/render/png_file.h"

#include <spng.h>

#include <memory>

#include "platform/render/file_tail.h"
#include "platform/render/picture_limits.h"

namespace mq::png_file {
namespace {

using namespace std::string_view_literals;
using namespace image_file::limits;

/// A PNG's notes and colour profile, which the game never reads, are inflated as they are met: a few megabytes hold any
/// real one, however far a hostile one would inflate.
constexpr std::size_t kLongestPngChunk = std::size_t{4} << 20;
constexpr std::size_t kMostPngChunkMemory = std::size_t{8} << 20;
/// Deflate gives at most 1032 bytes for each byte that it reads.
constexpr std::uint64_t kMostInflation = 1032;

std::uint32_t bigEndianAt(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(std::min(at, bytes.size()), 4))
        value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

constexpr auto kPngSignature = "\x89PNG\r\n\x1a\n"sv;
/// Its signature and its header chunk.
constexpr std::size_t kPngHeaderBytes = 33;

using PngContext = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;

/// A decoder of these bytes, with the game's limits.
PngContext pngReader(std::string_view bytes, int& error) {
    PngContext context(spng_ctx_new(0), &spng_ctx_free);
    spng_ctx* png = context.get();
    error = png ? 0 : SPNG_EMEM;
    if (!error) error = spng_set_image_limits(png, kLongestSide, kLongestSide);
    if (!error) error = spng_set_chunk_limits(png, kLongestPngChunk, kMostPngChunkMemory);
    // A damaged chunk that the game needs is damage; a damaged note is left out.
    if (!error) error = spng_set_crc_action(png, SPNG_CRC_ERROR, SPNG_CRC_DISCARD);
    if (!error) error = spng_set_png_buffer(png, bytes.data(), bytes.size());
    return context;
}

std::string pngFailure(int error) { return error == SPNG_IO_EOF ? kCutShort : spng_strerror(error); }

std::optional<spng_ihdr> pngHeader(spng_ctx* png, int error, std::string_view bytes, std::string& failure) {
    spng_ihdr header{};
    if (!error) error = spng_get_ihdr(png, &header);
    if (!error) return header;
    if (error == SPNG_EWIDTH || error == SPNG_EHEIGHT || error == SPNG_EUSER_WIDTH || error == SPNG_EUSER_HEIGHT) {
        failure = tooLarge(bigEndianAt(bytes, 16), bigEndianAt(bytes, 20));
    } else {
        failure = pngFailure(error);
    }
    return std::nullopt;
}

std::optional<Size> measurePng(std::istream& file, std::string& failure) {
    std::string bytes(kPngHeaderBytes, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    int error = 0;
    const PngContext png = pngReader(bytes, error);
    const auto header = pngHeader(png.get(), error, bytes, failure);
    if (!header) return std::nullopt;
    return Size{static_cast<float>(header->width), static_cast<float>(header->height)};
}

/// The bytes of its image data, which inflate at most so far; nothing if a chunk runs past the end of the file or it
/// ends without its end mark. Each chunk is its length, its type, its data and a checksum.
std::optional<std::uint64_t> pngDataBytes(std::string_view bytes) {
    std::uint64_t total = 0;
    for (std::uint64_t at = kPngSignature.size(); at + 12 <= bytes.size();) {
        const std::uint64_t length = bigEndianAt(bytes, at);
        const std::string_view type = bytes.substr(at + 4, 4);
        at += 12 + length;
        if (at > bytes.size()) return std::nullopt;
        if (type == "IDAT") total += length;
        if (type == "IEND") return total;
    }
    return std::nullopt;
}

/// What the image data of a picture of this header inflates to, at the least: each row starts with its filter.
std::uint64_t pngRawBytes(const spng_ihdr& header) {
    const int channels = header.color_type == SPNG_COLOR_TYPE_TRUECOLOR         ? 3
                         : header.color_type == SPNG_COLOR_TYPE_GRAYSCALE_ALPHA ? 2
                         : header.color_type == SPNG_COLOR_TYPE_TRUECOLOR_ALPHA ? 4
                                                                                : 1;
    const std::uint64_t rowBits = std::uint64_t{header.width} * channels * header.bit_depth;
    return std::uint64_t{header.height} * (1 + (rowBits + 7) / 8);
}

/// Decoders that give their errors back, as they run on several threads at once.
std::optional<Pixels> decodePng(std::string_view bytes, std::string& failure) {
    int error = 0;
    const PngContext context = pngReader(bytes, error);
    spng_ctx* png = context.get();
    const auto header = pngHeader(png, error, bytes, failure);
    if (!header) return std::nullopt;
    if (auto refusal =
            refusalOfSize(header->width, header->height, bytes.size(), mostBytes(header->width, header->height))) {
        failure = std::move(*refusal);
        return std::nullopt;
    }
    const auto dataBytes = pngDataBytes(bytes);
    if (!dataBytes) {
        failure = kCutShort;
        return std::nullopt;
    }
    if (*dataBytes * kMostInflation < pngRawBytes(*header)) {
        failure = "its image data is too short to hold the pixels that its header gives";
        return std::nullopt;
    }
    std::size_t size = 0;
    error = spng_decoded_image_size(png, SPNG_FMT_RGBA8, &size);
    Pixels pixels{static_cast<int>(header->width), static_cast<int>(header->height)};
    if (!error) makeRoom(pixels, size);
    if (!error) error = spng_decode_image(png, pixels.rgba.data(), size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS);
    // The checksum of the last chunk of image data is read with the chunks that follow it.
    if (!error) error = spng_decode_chunks(png);
    if (!error) return pixels;
    failure = pngFailure(error);
    return std::nullopt;
}

}  // namespace

bool mayBe(std::string_view start) { return kPngSignature.starts_with(start.substr(0, kPngSignature.size())); }

std::optional<image_file::Measured> measure(std::istream& file, std::uint64_t fileBytes, std::string& failure) {
    const auto header = measurePng(file, failure);
    if (!header) return std::nullopt;
    if (!image_file::endsWithMark(file, fileBytes, "IEND"sv)) {
        failure = kCutShort;
        return std::nullopt;
    }
    return image_file::Measured{
        *header, mostBytes(static_cast<std::uint32_t>(header->width), static_cast<std::uint32_t>(header->height))};
}

std::optional<Pixels> decode(std::string_view bytes, std::string& failure) { return decodePng(bytes, failure); }

}  // namespace mq::png_file

#include "platform/render/png_file.h"

#include <spng.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/render/picture_limits.h"
#include "platform/render/png_image_data.h"
#include "platform/render/view_buffer.h"

namespace mq::png_file {
namespace {

using namespace std::string_view_literals;
using namespace image_file::limits;

/// A PNG's notes and colour profile, which the game never reads, are inflated as they are met: a few megabytes hold any
/// real one, however far a hostile one would inflate.
constexpr std::size_t kLongestPngChunk = std::size_t{4} << 20;
constexpr std::size_t kMostPngChunkMemory = std::size_t{8} << 20;
/// A file may hold as many bytes of notes and colour profile, and of anything after its end mark, as libspng keeps of
/// them in memory.
constexpr std::uint64_t kMostNoteBytes = kMostPngChunkMemory;
/// Deflate gives at most 1032 bytes for each byte that it reads.
constexpr std::uint64_t kMostInflation = 1032;

constexpr auto kPngSignature = "\x89PNG\r\n\x1a\n"sv;
/// Its signature and its header chunk.
constexpr std::size_t kPngHeaderBytes = 33;
/// A chunk's length, type and checksum.
constexpr std::uint64_t kChunkFrame = 12;

using PngContext = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;

/// A decoder of these bytes, with the game's limits, which reads its image data from `data` if it is given: the
/// checksum of the zlib stream is checked there.
PngContext pngReader(std::string_view bytes, int& error, CheckedImageData* data = nullptr) {
    PngContext context(spng_ctx_new(data ? SPNG_CTX_IGNORE_ADLER32 : 0), &spng_ctx_free);
    spng_ctx* png = context.get();
    error = png ? 0 : SPNG_EMEM;
    if (!error) error = spng_set_image_limits(png, kLongestSide, kLongestSide);
    if (!error) error = spng_set_chunk_limits(png, kLongestPngChunk, kMostPngChunkMemory);
    // A damaged note is left out. Of the chunks that libspng would leave out, only the transparency changes the pixels
    // as the game decodes them, and `ChunkRules` finds it. Where the image data are checked, so are the other chunks
    // that the game needs, and the stored image data have no checksum of their own.
    const int critical = data ? SPNG_CRC_USE : SPNG_CRC_ERROR;
    if (!error) error = spng_set_crc_action(png, critical, SPNG_CRC_DISCARD);
    if (!error && data) error = spng_set_png_stream(png, &CheckedImageData::read, data);
    if (!error && !data) error = spng_set_png_buffer(png, bytes.data(), bytes.size());
    return context;
}

std::string pngFailure(int error) { return error == SPNG_IO_EOF ? kCutShort : spng_strerror(error); }

std::optional<spng_ihdr> pngHeader(spng_ctx* png, int error, std::string_view bytes, std::string& failure) {
    spng_ihdr header{};
    if (!error) error = spng_get_ihdr(png, &header);
    if (!error) return header;
    if (error == SPNG_EWIDTH || error == SPNG_EHEIGHT || error == SPNG_EUSER_WIDTH || error == SPNG_EUSER_HEIGHT) {
        // libspng says the same of a side of 0 as of one too long.
        const std::uint32_t width = bigEndianAt(bytes, 16), height = bigEndianAt(bytes, 20);
        failure = refusalOfSize(width, height, 0, 0).value_or(tooLarge(width, height));
    } else {
        failure = pngFailure(error);
    }
    return std::nullopt;
}

/// What the image data of a picture of this header inflates to: each row of each pass starts with its filter.
struct Rows {
    std::uint64_t count = 0;
    std::uint64_t bytes = 0;
};

Rows pngRows(const spng_ihdr& header) {
    const int channels = header.color_type == SPNG_COLOR_TYPE_TRUECOLOR         ? 3
                         : header.color_type == SPNG_COLOR_TYPE_GRAYSCALE_ALPHA ? 2
                         : header.color_type == SPNG_COLOR_TYPE_TRUECOLOR_ALPHA ? 4
                                                                                : 1;
    struct Pass {
        std::uint32_t left, top, step, down;
    };
    // An interlaced picture is stored as seven smaller ones, each a pixel of every so many from where it starts.
    constexpr std::array<Pass, 7> kAdam7{
        {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}};
    constexpr std::array<Pass, 1> kWhole{{{0, 0, 1, 1}}};
    const auto passes =
        header.interlace_method == SPNG_INTERLACE_ADAM7 ? std::span<const Pass>(kAdam7) : std::span<const Pass>(kWhole);
    Rows rows;
    for (const Pass& pass : passes) {
        const std::uint64_t width = header.width > pass.left ? (header.width - pass.left - 1) / pass.step + 1 : 0;
        const std::uint64_t height = header.height > pass.top ? (header.height - pass.top - 1) / pass.down + 1 : 0;
        if (width == 0 || height == 0) continue;
        rows.count += height;
        rows.bytes += height * (1 + (width * channels * header.bit_depth + 7) / 8);
    }
    return rows;
}

/// The most bytes that a file of a picture of this header may hold. Deflate's fixed codes spend up to 9 bits on a byte,
/// more than its stored blocks do with their 5 bytes for each 65,535, and some encoders use nothing else. Encoders
/// write the image data in chunks of 8 kB or more, but a file may have them of a kilobyte, or flush the data and end
/// a chunk at each row, with 6 bytes of flush and 12 of chunk each time.
std::uint64_t pngMostBytes(const spng_ihdr& header) {
    constexpr std::uint64_t kZlibFrame = 2 + 4, kFlush = 6;
    const Rows rows = pngRows(header);
    const std::uint64_t deflated = rows.bytes + (rows.bytes + 7) / 8 + kZlibFrame;
    const std::uint64_t chunks = deflated / 1024 + rows.count + 1;
    return kPngHeaderBytes + deflated + chunks * (kChunkFrame + kFlush) + kMostNoteBytes + kChunkFrame;
}

std::optional<spng_ihdr> measurePng(std::istream& file, std::string& failure) {
    std::string bytes(kPngHeaderBytes, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    int error = 0;
    const PngContext png = pngReader(bytes, error);
    return pngHeader(png.get(), error, bytes, failure);
}

/// A chunk's type, where it starts and the length of its data.
using ChunkVisit = std::function<void(std::string_view type, std::uint64_t at, std::uint64_t length)>;

/// Walks a file of so many bytes from chunk to chunk, as the decoder reads it, up to its end mark, and gives the bytes
/// of its image data, which inflate at most so far. Nothing if a chunk runs past the end of the file or it ends without
/// its end mark; what follows that mark is never read. Each chunk is its length, its type, its data and a checksum.
/// Short chunks are read through rather than sought past, so that a file of millions of them costs no more than
/// reading it, and its size is bounded by what its pixels can need.
std::optional<std::uint64_t> pngDataBytes(std::istream& file, std::uint64_t fileBytes, const ChunkVisit& visit = {}) {
    constexpr std::uint64_t kReadThrough = 64 << 10;
    std::uint64_t total = 0;
    file.clear();
    file.seekg(static_cast<std::streamoff>(kPngSignature.size()));
    for (std::uint64_t at = kPngSignature.size(); at + kChunkFrame <= fileBytes;) {
        std::array<char, 8> start{};
        if (!file.read(start.data(), start.size())) return std::nullopt;
        const std::uint64_t length = bigEndianAt({start.data(), start.size()}, 0);
        const std::string_view type(start.data() + 4, 4);
        if (at + kChunkFrame + length > fileBytes) return std::nullopt;
        if (visit) visit(type, at, length);
        if (type == "IDAT") total += length;
        if (type == "IEND") return total;
        at += kChunkFrame + length;
        const auto rest = static_cast<std::streamoff>(length + 4);
        if (length < kReadThrough) {
            file.ignore(rest);
        } else {
            file.seekg(rest, std::ios::cur);
        }
    }
    return std::nullopt;
}

/// What the chunks up to the end mark are held to where libspng would pass over them: names of letters, one run of
/// image data, and before it at most one palette, only where there are colours, and one transparency after it, that
/// fits the colours. Where
/// libspng would leave a damaged chunk out, only the transparency changes the pixels as the game decodes them.
class ChunkRules {
public:
    explicit ChunkRules(const spng_ihdr& header, std::string_view bytes) : header_(header), bytes_(bytes) {}

    std::optional<std::string> refusal(std::string_view type, std::uint64_t at, std::uint64_t length) {
        const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
        if (!std::ranges::all_of(type, letter))
            return "the name of its chunk at byte " + std::to_string(at) + " is not of letters";
        if ((type == "IHDR" || type == "PLTE" || type == "IEND") && !checksumIsRight(at, length))
            return "its chunk " + std::string(type) + " is damaged: " + spng_strerror(SPNG_ECHUNK_CRC);
        if (type == "IDAT") {
            if (dataEnd != 0 && dataEnd != at) return "its image data are broken up by other chunks";
            if (dataEnd == 0) firstData = at;
            dataEnd = at + kChunkFrame + length;
        }
        if (type == "PLTE") return paletteRefusal(length);
        if (type == "tRNS") return transparencyRefusal(at, length);
        return std::nullopt;
    }

    /// Where the image data start, and where they end.
    std::uint64_t firstData = 0, dataEnd = 0;

private:
    std::optional<std::string> paletteRefusal(std::uint64_t length) {
        if (paletteEntries_) return "it has two palettes";
        if (dataEnd != 0) return "its palette comes after its image data";
        if ((header_.color_type & 2) == 0) return "it has a palette where its colours need none";
        if (transparency_) return "its transparency comes before its palette";
        paletteEntries_ = length / 3;
        return std::nullopt;
    }

    std::optional<std::string> transparencyRefusal(std::uint64_t at, std::uint64_t length) {
        if (transparency_) return "it has two transparencies";
        if (dataEnd != 0) return "its transparency comes after its image data";
        transparency_ = true;
        if (header_.color_type == SPNG_COLOR_TYPE_INDEXED) {
            if (!paletteEntries_) return "its transparency comes before its palette";
            if (length == 0) return "its transparency is empty";
            if (length > *paletteEntries_) return "its transparency has more entries than its palette";
        } else if (header_.color_type == SPNG_COLOR_TYPE_GRAYSCALE || header_.color_type == SPNG_COLOR_TYPE_TRUECOLOR) {
            // A sample of two bytes for each channel, of which only as many bits are used as a pixel's have.
            const std::uint64_t one = header_.color_type == SPNG_COLOR_TYPE_GRAYSCALE ? 2 : 6;
            if (length != one) return "its transparency is not one colour";
            for (std::uint64_t sample = 0; sample < one; sample += 2) {
                if (bigEndianAt(bytes_, at + 8 + sample) >> 16 >> header_.bit_depth != 0)
                    return "its transparent colour has samples deeper than its pixels";
            }
        } else {
            return "it has a transparent colour where its pixels have their own transparency";
        }
        if (checksumIsRight(at, length)) return std::nullopt;
        return "its transparency is damaged: " + std::string(spng_strerror(SPNG_ECHUNK_CRC));
    }

    bool checksumIsRight(std::uint64_t at, std::uint64_t length) const {
        const std::string_view typed = bytes_.substr(at + 4, 4 + length);
        const auto sum = crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
        return sum == bigEndianAt(bytes_, at + 8 + length);
    }

    const spng_ihdr& header_;
    std::string_view bytes_;
    std::optional<std::uint64_t> paletteEntries_;
    bool transparency_ = false;
};

/// A palette's colours, with their transparency.
struct Palette {
    std::array<std::array<std::uint8_t, 4>, 256> colours{};
    std::uint32_t size = 0;
};

/// Once the image data has been read, which reads the chunks before it.
int paletteOf(spng_ctx* png, Palette& palette) {
    spng_plte entries{};
    if (const int error = spng_get_plte(png, &entries)) return error;
    spng_trns transparency{};
    if (spng_get_trns(png, &transparency) != 0) transparency.n_type3_entries = 0;
    palette.size = entries.n_entries;
    for (std::uint32_t i = 0; i < palette.size; ++i) {
        const spng_plte_entry& entry = entries.entries[i];
        palette.colours[i] = {entry.red, entry.green, entry.blue,
                              i < transparency.n_type3_entries ? transparency.type3_alpha[i] : std::uint8_t{255}};
    }
    return 0;
}

/// A palette picture's pixels, which libspng would draw opaque black where an index lies past the end of its palette.
/// Its indices are decoded into the end of the room for its colours, and each row is copied out before its colours
/// are written: they end before the next row's indices start.
std::optional<Pixels> decodePalette(spng_ctx* png, const spng_ihdr& header, std::string& failure) {
    Pixels pixels{static_cast<int>(header.width), static_cast<int>(header.height)};
    const std::size_t size = std::size_t{4} * header.width * header.height;
    std::size_t indexBytes = 0;
    int error = spng_decoded_image_size(png, SPNG_FMT_PNG, &indexBytes);
    if (!error) makeRoom(pixels, size);
    std::uint8_t* const indices = error ? nullptr : pixels.rgba.data() + size - indexBytes;
    if (!error) error = spng_decode_image(png, indices, indexBytes, SPNG_FMT_PNG, 0);
    Palette palette;
    if (!error) error = paletteOf(png, palette);
    if (error) {
        failure = pngFailure(error);
        return std::nullopt;
    }
    const int depth = header.bit_depth, perByte = 8 / depth;
    const unsigned mask = (1U << depth) - 1;
    std::vector<std::uint8_t> row(indexBytes / header.height);
    std::uint8_t* out = pixels.rgba.data();
    for (std::uint32_t y = 0; y < header.height; ++y) {
        std::copy_n(indices + y * row.size(), row.size(), row.data());
        for (std::uint32_t x = 0; x < header.width; ++x, out += 4) {
            const unsigned index = row[x / perByte] >> (8 - depth * (static_cast<int>(x % perByte) + 1)) & mask;
            if (index >= palette.size) {
                failure = "its pixel at " + std::to_string(x) + ", " + std::to_string(y) + " has colour " +
                          std::to_string(index) + " of a palette of " + std::to_string(palette.size);
                return std::nullopt;
            }
            std::copy_n(palette.colours[index].data(), 4, out);
        }
    }
    return pixels;
}

std::optional<Pixels> decodeColours(spng_ctx* png, const spng_ihdr& header, std::string& failure) {
    Pixels pixels{static_cast<int>(header.width), static_cast<int>(header.height)};
    std::size_t size = 0;
    int error = spng_decoded_image_size(png, SPNG_FMT_RGBA8, &size);
    if (!error) makeRoom(pixels, size);
    if (!error) error = spng_decode_image(png, pixels.rgba.data(), size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS);
    if (!error) return pixels;
    failure = pngFailure(error);
    return std::nullopt;
}

/// Why the file cannot hold the pixels that its header gives, if it cannot, before memory is taken for them. Else the
/// image data are found for `data`.
std::optional<std::string> refusalOfPng(const spng_ihdr& header, std::string_view bytes, CheckedImageData& data) {
    if (auto refusal = refusalOfSize(header.width, header.height, bytes.size(), pngMostBytes(header))) return refusal;
    ViewBuffer buffer(bytes);
    std::istream file(&buffer);
    std::optional<std::string> refusal;
    ChunkRules rules(header, bytes);
    const auto dataBytes =
        pngDataBytes(file, bytes.size(), [&](std::string_view type, std::uint64_t at, std::uint64_t length) {
            if (!refusal) refusal = rules.refusal(type, at, length);
        });
    if (!dataBytes) return kCutShort;
    if (refusal) return refusal;
    const std::uint64_t rawBytes = pngRows(header).bytes;
    if (*dataBytes * kMostInflation < rawBytes)
        return "its image data is too short to hold the pixels that its header gives";
    data.expect(rules.firstData, rules.dataEnd, rawBytes);
    return std::nullopt;
}

/// Decoders that give their errors back, as they run on several threads at once.
std::optional<Pixels> decodePng(std::string_view bytes, std::string& failure) {
    int error = 0;
    CheckedImageData data(bytes);
    const PngContext context = pngReader(bytes, error, &data);
    spng_ctx* png = context.get();
    const auto header = pngHeader(png, error, bytes, failure);
    if (!header) return std::nullopt;
    if (auto refusal = refusalOfPng(*header, bytes, data)) {
        failure = std::move(*refusal);
        return std::nullopt;
    }
    auto pixels = header->color_type == SPNG_COLOR_TYPE_INDEXED ? decodePalette(png, *header, failure)
                                                                : decodeColours(png, *header, failure);
    // The chunks after the image data, up to the end mark, are read and their checksums checked.
    if (pixels) error = spng_decode_chunks(png);
    if (pixels && !error) return pixels;
    if (data.failure()) {
        failure = *data.failure();
    } else if (pixels) {
        failure = pngFailure(error);
    }
    return std::nullopt;
}

}  // namespace

bool mayBe(std::string_view start) { return kPngSignature.starts_with(start.substr(0, kPngSignature.size())); }

std::optional<image_file::Measured> measure(std::istream& file, std::uint64_t fileBytes, std::string& failure) {
    const auto header = measurePng(file, failure);
    if (!header) return std::nullopt;
    const std::uint64_t most = pngMostBytes(*header);
    // The walk is bounded by the size of a file that may be walked.
    if (auto refusal = refusalOfSize(header->width, header->height, fileBytes, most)) {
        failure = std::move(*refusal);
        return std::nullopt;
    }
    if (!pngDataBytes(file, fileBytes)) {
        failure = kCutShort;
        return std::nullopt;
    }
    return image_file::Measured{{static_cast<float>(header->width), static_cast<float>(header->height)}, most};
}

std::optional<Pixels> decode(std::string_view bytes, std::string& failure) { return decodePng(bytes, failure); }

}  // namespace mq::png_file

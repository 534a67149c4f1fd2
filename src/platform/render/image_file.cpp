#include "platform/render/image_file.h"

#include <spng.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <streambuf>
#include <vector>

// They need <cstdio> first.
#include <jpeglib.h>
// After it.
#include <jerror.h>

#include "platform/core/log.h"
#include "platform/files/files.h"

namespace mq::image_file {
namespace {

using namespace std::string_view_literals;

/// Many phones make no sheet of more than 4096 pixels a side, and a picture's sheet repeats its edges once all round.
/// The pack's largest picture is 2048 x 768.
constexpr std::uint32_t kLongestSide = 4096 - 2;
/// Some editors leave notes behind the end mark.
constexpr std::streamoff kTailBytes = 1024;
/// A file may hold twice what its pixels can need, 8 bytes each as a 16-bit RGBA PNG stores them uncompressed, and
/// notes, colour profiles and thumbnails besides, which no real picture has many megabytes of.
constexpr std::uint64_t kMostBytesPerPixel = 2 * 8;
constexpr std::uint64_t kSpareBytes = std::uint64_t{16} << 20;
/// A PNG's notes and colour profile, which the game never reads, are inflated as they are met: a few megabytes hold any
/// real one, however far a hostile one would inflate.
constexpr std::size_t kLongestPngChunk = std::size_t{4} << 20;
constexpr std::size_t kMostPngChunkMemory = std::size_t{8} << 20;
/// Deflate gives at most 1032 bytes for each byte that it reads.
constexpr std::uint64_t kMostInflation = 1032;
/// libjpeg's own progressive pictures have 10 scans, and searching encoders use a few dozen. Each scan walks the whole
/// picture, so a file of many small scans is built to take time.
constexpr int kMostJpegScans = 256;
/// What libjpeg may take for a progressive picture of the largest size, whose coefficients it holds whole: 128 bytes a
/// block for each of four components, with room to spare.
constexpr long kMostJpegMemory = 192L << 20;

constexpr auto kCutShort = "it is cut short";

std::string tooLarge(std::uint32_t width, std::uint32_t height) {
    return "it is too large, " + std::to_string(width) + " x " + std::to_string(height) +
           " where a side may be at most " + std::to_string(kLongestSide);
}

/// Why a picture of this size in a file of so many bytes is refused, if it is.
std::optional<std::string> refusalOfSize(std::uint32_t width, std::uint32_t height, std::uint64_t fileBytes) {
    if (width == 0 || height == 0) return "its header gives no size";
    if (std::max(width, height) > kLongestSide) return tooLarge(width, height);
    if (fileBytes > mostBytes(Size{static_cast<float>(width), static_cast<float>(height)}))
        return "it is far larger than its pixels can need";
    return std::nullopt;
}

std::uint32_t bigEndianAt(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(std::min(at, bytes.size()), 4))
        value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

/// Reads bytes where they lie.
class ViewBuffer : public std::streambuf {
public:
    explicit ViewBuffer(std::string_view bytes) {
        // The buffer is only ever read.
        char* start = const_cast<char*>(bytes.data());
        setg(start, start, start + bytes.size());
    }

protected:
    pos_type seekoff(off_type offset, std::ios::seekdir from, std::ios::openmode which) override {
        const off_type base = from == std::ios::beg ? 0 : from == std::ios::cur ? gptr() - eback() : egptr() - eback();
        return seekpos(base + offset, which);
    }
    pos_type seekpos(pos_type at, std::ios::openmode) override {
        if (at < 0 || at > egptr() - eback()) return {off_type{-1}};
        setg(eback(), eback() + at, egptr());
        return at;
    }
};

bool endsWithMark(std::istream& file, std::uint64_t fileBytes, std::string_view mark) {
    const auto tail = static_cast<std::streamoff>(std::min<std::uint64_t>(fileBytes, kTailBytes));
    std::string bytes(static_cast<std::size_t>(tail), '\0');
    file.clear();
    file.seekg(-tail, std::ios::end);
    file.read(bytes.data(), tail);
    return file && bytes.find(mark) != std::string::npos;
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

/// Room for so many bytes of the picture's pixels, and for a row and a column more on every side, which it takes once
/// it is cut to what shows with its edges repeated: that is done in the same memory where it can be.
void makeRoom(Pixels& pixels, std::size_t bytes) {
    pixels.rgba.reserve(std::max(bytes, std::size_t{4} * (pixels.width + 2) * (pixels.height + 2)));
    pixels.rgba.resize(bytes);
}

/// Decoders that give their errors back, as they run on several threads at once.
std::optional<Pixels> decodePng(std::string_view bytes, std::string& failure) {
    int error = 0;
    const PngContext context = pngReader(bytes, error);
    spng_ctx* png = context.get();
    const auto header = pngHeader(png, error, bytes, failure);
    if (!header) return std::nullopt;
    if (auto refusal = refusalOfSize(header->width, header->height, bytes.size())) {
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

/// libjpeg reports an error by a long jump, which must cross nothing that has a destructor: each step that may fail
/// runs in `attempt` on this plain state, and what needs destroying is held outside.
struct Jpeg {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    jpeg_progress_mgr progress{};
    jpeg_source_mgr source{};
    std::jmp_buf failed{};
    /// Why it failed, if libjpeg has no message for it.
    const char* refusal = nullptr;
    /// What it reads: the bytes of a file, or a stream a piece at a time, of which it reads so much at most.
    std::string_view file;
    std::istream* stream = nullptr;
    std::uint64_t streamBytesLeft = kSpareBytes;
    std::array<JOCTET, 16384> piece{};
    /// Where the rows go, once the size is known.
    std::uint8_t* rows = nullptr;
};

Jpeg& jpegOf(j_common_ptr info) { return *static_cast<Jpeg*>(info->client_data); }
Jpeg& jpegOf(j_decompress_ptr info) { return jpegOf(reinterpret_cast<j_common_ptr>(info)); }

[[noreturn]] void failJpeg(j_common_ptr info) { std::longjmp(jpegOf(info).failed, 1); }

[[noreturn]] void refuseJpeg(j_decompress_ptr info, const char* why) {
    jpegOf(info).refusal = why;
    failJpeg(reinterpret_cast<j_common_ptr>(info));
}

/// The warnings that mean that the pixels would be wrong. The others, such as an unknown JFIF version, say nothing of
/// them.
bool meansDamage(int message) {
    switch (message) {
        case JWRN_ARITH_BAD_CODE:
        case JWRN_BOGUS_PROGRESSION:
        case JWRN_EXTRANEOUS_DATA:
        case JWRN_HIT_MARKER:
        case JWRN_HUFF_BAD_CODE:
        case JWRN_JPEG_EOF:
        case JWRN_MUST_RESYNC:
        case JWRN_TOO_MUCH_DATA: return true;
        default: return false;
    }
}

/// Bytes that run out are a file cut short, where libjpeg's own readers would make up an end mark and go on.
void setSource(Jpeg& jpeg) {
    jpeg_source_mgr& source = jpeg.source;
    jpeg.info.src = &source;
    source.next_input_byte = reinterpret_cast<const JOCTET*>(jpeg.file.data());
    source.bytes_in_buffer = jpeg.file.size();
    source.init_source = [](j_decompress_ptr) {};
    source.term_source = [](j_decompress_ptr) {};
    source.resync_to_restart = jpeg_resync_to_restart;
    source.fill_input_buffer = [](j_decompress_ptr info) -> boolean {
        Jpeg& self = jpegOf(info);
        if (!self.stream) refuseJpeg(info, kCutShort);
        if (self.streamBytesLeft == 0) refuseJpeg(info, "its notes are far longer than any real picture's");
        const auto wanted =
            static_cast<std::streamsize>(std::min<std::uint64_t>(self.piece.size(), self.streamBytesLeft));
        self.stream->read(reinterpret_cast<char*>(self.piece.data()), wanted);
        const auto got = static_cast<std::size_t>(self.stream->gcount());
        if (got == 0) refuseJpeg(info, kCutShort);
        self.streamBytesLeft -= got;
        info->src->next_input_byte = self.piece.data();
        info->src->bytes_in_buffer = got;
        return TRUE;
    };
    source.skip_input_data = [](j_decompress_ptr info, long count) {
        jpeg_source_mgr& from = *info->src;
        if (count <= 0) return;
        const std::size_t inBuffer = std::min(static_cast<std::size_t>(count), from.bytes_in_buffer);
        from.next_input_byte += inBuffer;
        from.bytes_in_buffer -= inBuffer;
        const auto beyond = static_cast<std::uint64_t>(count) - inBuffer;
        if (beyond == 0) return;
        Jpeg& self = jpegOf(info);
        if (!self.stream) refuseJpeg(info, kCutShort);
        // What lies beyond the end is found missing when it is read.
        self.stream->seekg(static_cast<std::streamoff>(beyond), std::ios::cur);
        self.streamBytesLeft -= std::min(beyond, self.streamBytesLeft);
    };
}

void setUp(Jpeg& jpeg) {
    jpeg.info.client_data = &jpeg;
    jpeg.info.err = jpeg_std_error(&jpeg.errors);
    jpeg.errors.error_exit = failJpeg;
    jpeg.errors.emit_message = [](j_common_ptr info, int level) {
        if (level < 0 && meansDamage(info->err->msg_code)) failJpeg(info);
    };
    jpeg.progress.progress_monitor = [](j_common_ptr info) {
        const auto decompress = reinterpret_cast<j_decompress_ptr>(info);
        if (decompress->input_scan_number > kMostJpegScans)
            refuseJpeg(decompress, "it has more scans than any real picture");
    };
}

/// Runs a step of decoding, and gives false if libjpeg failed in it. It holds nothing with a destructor, and stays a
/// function of its own.
[[gnu::noinline]] bool attempt(Jpeg& jpeg, void (*step)(Jpeg&)) {
    if (setjmp(jpeg.failed)) return false;
    step(jpeg);
    return true;
}

void readJpegHeader(Jpeg& jpeg) {
    jpeg_create_decompress(&jpeg.info);
    // Made afresh, it keeps only its errors and its client data.
    jpeg.info.progress = &jpeg.progress;
    jpeg.info.mem->max_memory_to_use = kMostJpegMemory;
    setSource(jpeg);
    jpeg_read_header(&jpeg.info, TRUE);
}

using JpegReader = std::unique_ptr<Jpeg, void (*)(Jpeg*)>;

/// Destroys what libjpeg made of it.
JpegReader jpegReader(Jpeg& jpeg) {
    setUp(jpeg);
    return {&jpeg, [](Jpeg* self) { jpeg_destroy_decompress(&self->info); }};
}

std::string jpegFailure(Jpeg& jpeg) {
    if (jpeg.refusal) return jpeg.refusal;
    std::array<char, JMSG_LENGTH_MAX> message{};
    jpeg.errors.format_message(reinterpret_cast<j_common_ptr>(&jpeg.info), message.data());
    return message.data();
}

/// Why a JPEG of this header is refused before its pixels are read, if it is. Arithmetic coding can code a flat
/// block in a fraction of a bit, so no length of data tells how much a file can hold, and phones' decoders seldom
/// read it.
std::optional<std::string> refusalOfJpeg(const jpeg_decompress_struct& info, std::uint64_t fileBytes) {
    if (auto refusal = refusalOfSize(info.image_width, info.image_height, fileBytes)) return refusal;
    if (info.arith_code) return "it is coded arithmetically, which the game does not read";
    return std::nullopt;
}

std::optional<Size> measureJpeg(std::istream& file, std::string& failure) {
    Jpeg jpeg;
    const JpegReader destroyed = jpegReader(jpeg);
    jpeg.stream = &file;
    if (!attempt(jpeg, readJpegHeader)) {
        failure = jpegFailure(jpeg);
        return std::nullopt;
    }
    // Its size is weighed against the file's by the caller.
    if (auto refusal = refusalOfJpeg(jpeg.info, 0)) {
        failure = std::move(*refusal);
        return std::nullopt;
    }
    return Size{static_cast<float>(jpeg.info.image_width), static_cast<float>(jpeg.info.image_height)};
}

/// How many of `bytes` are coded data, up to the marker that ends the scan, counting no further than `enough`: a zero
/// stuffed after 0xff is not, nor is a restart mark between intervals, nor a fill byte before a marker.
std::uint64_t codedBytes(const JOCTET* bytes, std::size_t count, std::uint64_t enough) {
    std::uint64_t coded = 0;
    for (std::size_t i = 0; i < count && coded < enough; ++i) {
        if (bytes[i] != 0xff) {
            ++coded;
            continue;
        }
        if (i + 1 == count) break;
        const JOCTET next = bytes[i + 1];
        if (next == 0x00) {
            ++coded;
            ++i;
        } else if (next >= 0xd0 && next <= 0xd7) {
            ++i;
        } else if (next != 0xff) {
            break;
        }
    }
    return coded;
}

/// Huffman coding spends at least a bit on each block of each component of a scan that codes their first
/// coefficient, so the first scan's own coded data must hold that many bits; a band of later coefficients may end
/// 32,767 blocks in one code. The scans after it are read, and their damage found, before the pixels are made.
bool firstScanCanHoldItsBlocks(const jpeg_decompress_struct& info) {
    if (info.progressive_mode && info.Ss != 0) return true;
    std::uint64_t blocks = 0;
    for (int i = 0; i < info.comps_in_scan; ++i) {
        const jpeg_component_info& component = *info.cur_comp_info[i];
        blocks += std::uint64_t{component.width_in_blocks} * component.height_in_blocks;
    }
    const std::uint64_t needed = (blocks + 7) / 8;
    return codedBytes(info.src->next_input_byte, info.src->bytes_in_buffer, needed) >= needed;
}

/// Why a JPEG whose header has been read is refused before memory is taken for its pixels, if it is.
std::optional<std::string> refusalBeforePixels(const jpeg_decompress_struct& info, std::uint64_t fileBytes) {
    if (auto refusal = refusalOfJpeg(info, fileBytes)) return refusal;
    if (!firstScanCanHoldItsBlocks(info)) return "its scans are too short to hold the pixels that its header gives";
    return std::nullopt;
}

/// CMYK as libjpeg gives it, into RGBA in the same memory. Adobe stores it inverted, 255 for no ink.
void showInks(Pixels& pixels, bool inverted) {
    for (std::size_t i = 0; i + 4 <= pixels.rgba.size(); i += 4) {
        std::uint8_t* pixel = &pixels.rgba[i];
        const int black = inverted ? pixel[3] : 255 - pixel[3];
        for (int channel = 0; channel < 3; ++channel) {
            const int light = inverted ? pixel[channel] : 255 - pixel[channel];
            pixel[channel] = static_cast<std::uint8_t>((light * black + 127) / 255);
        }
        pixel[3] = 255;
    }
}

std::optional<Pixels> decodeJpeg(std::string_view bytes, std::string& failure) {
    Jpeg jpeg;
    const JpegReader destroyed = jpegReader(jpeg);
    jpeg.file = bytes;
    bool done = attempt(jpeg, readJpegHeader);
    if (done) {
        if (auto refusal = refusalBeforePixels(jpeg.info, bytes.size())) {
            failure = std::move(*refusal);
            return std::nullopt;
        }
    }
    // libjpeg turns YCCK into CMYK, and CMYK into nothing else.
    const bool inked = jpeg.info.jpeg_color_space == JCS_CMYK || jpeg.info.jpeg_color_space == JCS_YCCK;
    jpeg.info.out_color_space = inked ? JCS_CMYK : JCS_EXT_RGBA;
    Pixels pixels;
    done = done && attempt(jpeg, [](Jpeg& self) { jpeg_start_decompress(&self.info); });
    if (done) {
        pixels = {static_cast<int>(jpeg.info.output_width), static_cast<int>(jpeg.info.output_height)};
        makeRoom(pixels, std::size_t{4} * pixels.width * pixels.height);
        jpeg.rows = pixels.rgba.data();
    }
    done = done && attempt(jpeg, [](Jpeg& self) {
               const std::size_t rowBytes = std::size_t{4} * self.info.output_width;
               while (self.info.output_scanline < self.info.output_height) {
                   JSAMPROW row = self.rows + rowBytes * self.info.output_scanline;
                   jpeg_read_scanlines(&self.info, &row, 1);
               }
               jpeg_finish_decompress(&self.info);
           });
    if (!done) {
        failure = jpegFailure(jpeg);
        return std::nullopt;
    }
    if (inked) showInks(pixels, jpeg.info.saw_Adobe_marker);
    return pixels;
}

using PngBuffer = std::unique_ptr<void, decltype(&std::free)>;

/// Without its alpha, if it has none worth keeping.
std::vector<std::uint8_t> opaque(const Pixels& pixels) {
    std::vector<std::uint8_t> rgb;
    rgb.reserve(pixels.rgba.size() / 4 * 3);
    for (std::size_t i = 0; i < pixels.rgba.size(); i += 4) rgb.insert(rgb.end(), &pixels.rgba[i], &pixels.rgba[i + 3]);
    return rgb;
}

}  // namespace

std::optional<Size> measure(std::istream& file, std::string& failure) {
    file.seekg(0, std::ios::end);
    const std::streamoff end = file.tellg();
    if (!file || end <= 0) {
        failure = "it is empty";
        return std::nullopt;
    }
    const auto fileBytes = static_cast<std::uint64_t>(end);
    std::string start(kPngSignature.size(), '\0');
    file.seekg(0);
    file.read(start.data(), static_cast<std::streamsize>(start.size()));
    start.resize(static_cast<std::size_t>(file.gcount()));
    const bool isJpeg = start.starts_with("\xff\xd8");
    if (!isJpeg && !kPngSignature.starts_with(start)) {
        failure = "it is not a PNG or JPEG picture";
        return std::nullopt;
    }
    file.clear();
    file.seekg(0);
    const auto size = isJpeg ? measureJpeg(file, failure) : measurePng(file, failure);
    if (!size) return std::nullopt;
    if (!endsWithMark(file, fileBytes, isJpeg ? "\xff\xd9"sv : "IEND"sv)) {
        failure = kCutShort;
        return std::nullopt;
    }
    if (auto refusal = refusalOfSize(static_cast<std::uint32_t>(size->width), static_cast<std::uint32_t>(size->height),
                                     fileBytes)) {
        failure = std::move(*refusal);
        return std::nullopt;
    }
    return size;
}

std::optional<Size> measure(std::string_view bytes, std::string& failure) {
    ViewBuffer buffer(bytes);
    std::istream file(&buffer);
    return measure(file, failure);
}

std::size_t mostBytes(Size size) {
    const auto side = [](float length) {
        return static_cast<std::uint64_t>(std::clamp<float>(length, 0, kLongestSide));
    };
    return static_cast<std::size_t>(kSpareBytes + kMostBytesPerPixel * side(size.width) * side(size.height));
}

std::optional<Pixels> decode(std::string_view bytes, std::string& failure) {
    if (bytes.starts_with("\xff\xd8")) return decodeJpeg(bytes, failure);
    return decodePng(bytes, failure);
}

std::optional<Pixels> decode(std::string_view bytes) {
    std::string failure;
    return decode(bytes, failure);
}

bool savePng(const Pixels& pixels, bool withAlpha, const std::string& path) {
    const std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> context(spng_ctx_new(SPNG_CTX_ENCODER), &spng_ctx_free);
    spng_ctx* png = context.get();
    spng_ihdr header{
        static_cast<std::uint32_t>(pixels.width), static_cast<std::uint32_t>(pixels.height), 8,
        static_cast<std::uint8_t>(withAlpha ? SPNG_COLOR_TYPE_TRUECOLOR_ALPHA : SPNG_COLOR_TYPE_TRUECOLOR)};
    const std::vector<std::uint8_t> rgb = withAlpha ? std::vector<std::uint8_t>() : opaque(pixels);
    const std::vector<std::uint8_t>& data = withAlpha ? pixels.rgba : rgb;
    int error = png ? 0 : SPNG_EMEM;
    if (!error && (pixels.rgba.empty() || pixels.rgba.size() != std::size_t{4} * pixels.width * pixels.height))
        error = SPNG_EBUFSIZ;
    if (!error) error = spng_set_option(png, SPNG_ENCODE_TO_BUFFER, 1);
    if (!error) error = spng_set_ihdr(png, &header);
    if (!error) error = spng_encode_image(png, data.data(), data.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
    std::size_t size = 0;
    const PngBuffer bytes(error ? nullptr : spng_get_png_buffer(png, &size, &error), &std::free);
    if (bytes) return files::replace(path, std::string(static_cast<const char*>(bytes.get()), size));
    logging::warn("cannot make a picture for " + path);
    return false;
}

}  // namespace mq::image_file

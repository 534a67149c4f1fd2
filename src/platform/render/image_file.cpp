#include "platform/render/image_file.h"

#include <spng.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

// It needs <cstdio> first.
#include <jpeglib.h>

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
/// A PNG's notes and colour profile, which the game never reads, are inflated as they are met: a few megabytes hold any
/// real one, however far a hostile one would inflate.
constexpr std::size_t kLongestPngChunk = std::size_t{4} << 20;
constexpr std::size_t kMostPngChunkMemory = std::size_t{8} << 20;
/// Deflate gives at most 1032 bytes for each byte that it reads.
constexpr std::uint64_t kMostInflation = 1032;
/// libjpeg's own progressive pictures have 10 scans, and searching encoders use a few dozen. Each scan walks the whole
/// picture, so a file of many small scans is built to take time.
constexpr int kMostJpegScans = 256;

std::string tooLarge(std::uint32_t width, std::uint32_t height) {
    return "it is too large, " + std::to_string(width) + " x " + std::to_string(height) +
           " where a side may be at most " + std::to_string(kLongestSide);
}

std::string readBytes(std::istream& file, std::streamsize count) {
    std::string bytes(static_cast<std::size_t>(count), '\0');
    file.read(bytes.data(), count);
    return bytes;
}

std::uint32_t readBigEndian(std::istream& file, int byteCount) {
    std::uint32_t value = 0;
    for (const char byte : readBytes(file, byteCount)) value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

std::uint32_t bigEndianAt(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(at, 4)) value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

bool endsWithMark(std::istream& file, std::string_view mark) {
    if (!file.seekg(0, std::ios::end)) return false;
    const std::streamoff tail = std::min<std::streamoff>(file.tellg(), kTailBytes);
    file.seekg(-tail, std::ios::end);
    return readBytes(file, tail).find(mark) != std::string::npos;
}

constexpr auto kPngStart = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;

std::optional<Size> measurePng(std::istream& file) {
    if (readBytes(file, kPngStart.size()) != kPngStart) return std::nullopt;
    const auto width = static_cast<float>(readBigEndian(file, 4));
    const auto height = static_cast<float>(readBigEndian(file, 4));
    return endsWithMark(file, "IEND") ? std::optional(Size{width, height}) : std::nullopt;
}

bool startsJpegFrame(std::uint32_t marker) {
    return marker >= 0xffc0 && marker <= 0xffcf && marker != 0xffc4 && marker != 0xffc8 && marker != 0xffcc;
}

std::optional<Size> measureJpeg(std::istream& file) {
    if (readBigEndian(file, 2) != 0xffd8) return std::nullopt;
    for (;;) {
        const std::uint32_t marker = readBigEndian(file, 2);
        const std::uint32_t length = readBigEndian(file, 2);
        if (!file || marker < 0xff00 || length < 2) return std::nullopt;
        if (startsJpegFrame(marker)) break;
        file.ignore(length - 2);
    }
    file.ignore(1);
    const auto height = static_cast<float>(readBigEndian(file, 2));
    const auto width = static_cast<float>(readBigEndian(file, 2));
    return endsWithMark(file, "\xff\xd9") ? std::optional(Size{width, height}) : std::nullopt;
}

/// The bytes of its image data, which inflate at most so far.
std::uint64_t pngDataBytes(std::string_view bytes) {
    std::uint64_t total = 0;
    // Each chunk is its length, its type, its data and a checksum.
    for (std::size_t at = 8; at + 8 <= bytes.size();) {
        const std::uint64_t length = bigEndianAt(bytes, at);
        if (bytes.substr(at + 4, 4) == "IDAT") total += length;
        at += 12 + length;
    }
    return total;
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
std::optional<Pixels> decodePng(const std::string& bytes, std::string& failure) {
    const std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> context(spng_ctx_new(0), &spng_ctx_free);
    spng_ctx* png = context.get();
    spng_ihdr header{};
    std::size_t size = 0;
    int error = png ? 0 : SPNG_EMEM;
    if (!error) error = spng_set_image_limits(png, kLongestSide, kLongestSide);
    if (!error) error = spng_set_chunk_limits(png, kLongestPngChunk, kMostPngChunkMemory);
    if (!error) error = spng_set_png_buffer(png, bytes.data(), bytes.size());
    if (!error) error = spng_get_ihdr(png, &header);
    if (error == SPNG_EWIDTH || error == SPNG_EHEIGHT || error == SPNG_EUSER_WIDTH || error == SPNG_EUSER_HEIGHT) {
        failure = tooLarge(bigEndianAt(bytes, 16), bigEndianAt(bytes, 20));
        return std::nullopt;
    }
    if (!error && pngDataBytes(bytes) * kMostInflation < pngRawBytes(header)) {
        failure = "its image data is too short to hold the pixels that its header gives";
        return std::nullopt;
    }
    if (!error) error = spng_decoded_image_size(png, SPNG_FMT_RGBA8, &size);
    Pixels pixels{static_cast<int>(header.width), static_cast<int>(header.height)};
    if (!error) makeRoom(pixels, size);
    if (!error) error = spng_decode_image(png, pixels.rgba.data(), size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS);
    if (!error) return pixels;
    failure = spng_strerror(error);
    return std::nullopt;
}

/// libjpeg reports an error by a long jump, which must cross nothing that has a destructor: each step that may fail
/// runs in `attempt` on this plain state, and what needs destroying is held outside.
struct Jpeg {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    jpeg_progress_mgr progress{};
    std::jmp_buf failed{};
    /// Why it failed, if libjpeg has no message for it.
    const char* refusal = nullptr;
    std::string_view file;
    /// Where the rows go, once the size is known.
    std::uint8_t* rows = nullptr;
};

Jpeg& jpegOf(j_common_ptr info) { return *static_cast<Jpeg*>(info->client_data); }

[[noreturn]] void failJpeg(j_common_ptr info) { std::longjmp(jpegOf(info).failed, 1); }

void setUp(Jpeg& jpeg) {
    jpeg.info.client_data = &jpeg;
    jpeg.info.err = jpeg_std_error(&jpeg.errors);
    jpeg.errors.error_exit = failJpeg;
    // A warning is damage that libjpeg would show as grey or smeared blocks, so it fails the picture with its message.
    jpeg.errors.emit_message = [](j_common_ptr info, int level) {
        if (level < 0) failJpeg(info);
    };
    jpeg.progress.progress_monitor = [](j_common_ptr info) {
        if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number <= kMostJpegScans) return;
        jpegOf(info).refusal = "it has more scans than any real picture";
        failJpeg(info);
    };
}

/// Runs a step of decoding, and gives false if libjpeg failed in it. It holds nothing with a destructor, and stays a
/// function of its own.
[[gnu::noinline]] bool attempt(Jpeg& jpeg, void (*step)(Jpeg&)) {
    if (setjmp(jpeg.failed)) return false;
    step(jpeg);
    return true;
}

/// Huffman coding spends at least a bit on each block of a component that it codes, so what follows the first scan's
/// header holds a bit for each block of the smallest component, at the least.
bool jpegCanHoldItsBlocks(const jpeg_decompress_struct& info) {
    if (info.arith_code) return true;
    std::uint64_t fewest = UINT64_MAX;
    for (int i = 0; i < info.num_components; ++i) {
        const jpeg_component_info& component = info.comp_info[i];
        fewest = std::min(fewest, std::uint64_t{component.width_in_blocks} * component.height_in_blocks);
    }
    return 8 * std::uint64_t{info.src->bytes_in_buffer} >= fewest;
}

std::optional<Pixels> decodeJpeg(const std::string& bytes, std::string& failure) {
    Jpeg jpeg;
    setUp(jpeg);
    const std::unique_ptr<Jpeg, void (*)(Jpeg*)> destroyed(&jpeg,
                                                           [](Jpeg* self) { jpeg_destroy_decompress(&self->info); });
    jpeg.file = bytes;
    bool done = attempt(jpeg, [](Jpeg& self) {
        jpeg_create_decompress(&self.info);
        // Made afresh, it keeps only its errors and its client data.
        self.info.progress = &self.progress;
        jpeg_mem_src(&self.info, reinterpret_cast<const unsigned char*>(self.file.data()), self.file.size());
        jpeg_read_header(&self.info, TRUE);
    });
    if (done && std::max(jpeg.info.image_width, jpeg.info.image_height) > kLongestSide) {
        failure = tooLarge(jpeg.info.image_width, jpeg.info.image_height);
        return std::nullopt;
    }
    if (done && !jpegCanHoldItsBlocks(jpeg.info)) {
        failure = "its scans are too short to hold the pixels that its header gives";
        return std::nullopt;
    }
    jpeg.info.out_color_space = JCS_EXT_RGBA;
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
    if (done) return pixels;
    if (jpeg.refusal) {
        failure = jpeg.refusal;
    } else {
        std::array<char, JMSG_LENGTH_MAX> message{};
        jpeg.errors.format_message(reinterpret_cast<j_common_ptr>(&jpeg.info), message.data());
        failure = message.data();
    }
    return std::nullopt;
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
    const int first = file.peek();
    if (first == std::char_traits<char>::eof()) {
        failure = "it is empty";
        return std::nullopt;
    }
    std::string start = readBytes(file, 8);
    start.resize(static_cast<std::size_t>(file.gcount()));
    file.clear();
    file.seekg(0);
    const bool isJpeg = start.starts_with("\xff\xd8");
    if (!isJpeg && !kPngStart.starts_with(start)) {
        failure = "it is not a PNG or JPEG picture";
        return std::nullopt;
    }
    const auto size = isJpeg ? measureJpeg(file) : measurePng(file);
    if (!size) {
        failure = "it is cut short";
        return std::nullopt;
    }
    if (Rect{{}, *size}.empty()) {
        failure = "its header gives no size";
        return std::nullopt;
    }
    if (std::max(size->width, size->height) > kLongestSide) {
        failure = tooLarge(static_cast<std::uint32_t>(size->width), static_cast<std::uint32_t>(size->height));
        return std::nullopt;
    }
    return size;
}

std::optional<Pixels> decode(const std::string& bytes, std::string& failure) {
    if (bytes.starts_with("\xff\xd8")) return decodeJpeg(bytes, failure);
    return decodePng(bytes, failure);
}

std::optional<Pixels> decode(const std::string& bytes) {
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

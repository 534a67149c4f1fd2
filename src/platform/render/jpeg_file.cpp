#include "platform/render/jpeg_file.h"

#include <array>
#include <csetjmp>
#include <cstdio>
#include <memory>

// They need <cstdio> first.
#include <jpeglib.h>
// After it.
#include <jerror.h>

#include "platform/render/picture_limits.h"

namespace mq::jpeg_file {
namespace {

using namespace image_file::limits;

/// What a JPEG may hold besides its coded data: notes, colour profiles, thumbnails and what follows its end mark, which
/// no real picture has many megabytes of.
constexpr std::uint64_t kSpareBytes = std::uint64_t{16} << 20;

/// libjpeg's own progressive pictures have 10 scans, and searching encoders use a few dozen. Each scan walks the whole
/// picture, so a file of many small scans is built to take time.
constexpr int kMostJpegScans = 256;
/// What libjpeg may take for a progressive picture of the largest size, whose coefficients it holds whole: 128 bytes a
/// block for each of four components, with room to spare.
constexpr long kMostJpegMemory = 192L << 20;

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

/// The most bytes that the scans of a valid Huffman-coded JPEG of this header can hold, with notes, tables and what
/// follows its end mark besides.
///
/// Eight-bit samples give a DC difference of at most 11 bits and an AC coefficient of at most 10, each behind a code
/// of at most 16 bits, and a sequential file codes each block once: 27 + 63 x 26 bits. A progressive file spends as
/// much on a coefficient over all its scans: one code where it first is not zero, then each bit of its value once, a
/// DC's point transform of up to 13 bits adding 2. Besides, each scan that holds a coefficient, its first and at most
/// 13 refinements, may spend a bit on it while it is zero (in a run of 16 zeros), and each scan of AC coefficients,
/// which holds one component, 16 bits on each of its blocks (the end of its band); more than `kMostJpegScans` scans
/// are refused. Every coded byte may be 0xff and take a stuffed zero, and each restart interval, of an MCU at least,
/// ends in a padded byte, its stuffed zero, a fill byte (writers put one at most) and its two-byte mark.
std::uint64_t mostJpegBytes(const jpeg_decompress_struct& info) {
    constexpr std::uint64_t kSequentialBlockBits = 27 + 63 * 26;
    constexpr std::uint64_t kProgressiveBlockBits = 29 + 63 * 26 + 64 * 14;
    constexpr std::uint64_t kScanBlockBits = 16;
    constexpr std::uint64_t kIntervalBytes = 5;
    // Blocks as the MCUs lay them out, which is as many as a scan of one component alone reads, or more.
    const std::uint64_t mcusAcross = (info.image_width + 8 * info.max_h_samp_factor - 1) / (8 * info.max_h_samp_factor);
    const std::uint64_t mcusDown = (info.image_height + 8 * info.max_v_samp_factor - 1) / (8 * info.max_v_samp_factor);
    std::uint64_t blocks = 0;
    std::uint64_t largest = 0;
    for (int i = 0; i < info.num_components; ++i) {
        const jpeg_component_info& component = info.comp_info[i];
        const std::uint64_t its = mcusAcross * component.h_samp_factor * mcusDown * component.v_samp_factor;
        blocks += its;
        largest = std::max(largest, its);
    }
    const std::uint64_t scanBlocks = info.progressive_mode ? largest * kMostJpegScans : blocks;
    const std::uint64_t bits = info.progressive_mode ? blocks * kProgressiveBlockBits + scanBlocks * kScanBlockBits
                                                     : blocks * kSequentialBlockBits;
    return kSpareBytes + 2 * ((bits + 7) / 8) + scanBlocks * kIntervalBytes;
}

/// Why a JPEG of this header is refused before its pixels are read, if it is. Arithmetic coding can code a flat
/// block in a fraction of a bit, so no length of data tells how much a file can hold, and phones' decoders seldom
/// read it.
std::optional<std::string> refusalOfJpeg(const jpeg_decompress_struct& info, std::uint64_t fileBytes) {
    if (auto refusal = refusalOfSize(info.image_width, info.image_height, fileBytes, mostJpegBytes(info)))
        return refusal;
    if (info.arith_code) return "it is coded arithmetically, which the game does not read";
    return std::nullopt;
}

std::optional<image_file::Measured> measureJpeg(std::istream& file, std::string& failure) {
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
    const Size size{static_cast<float>(jpeg.info.image_width), static_cast<float>(jpeg.info.image_height)};
    return image_file::Measured{size, mostJpegBytes(jpeg.info)};
}

/// How many bytes are coded data, up to the marker that ends the scan, counting no further than `enough`: a zero
/// stuffed after 0xff is not, nor is a restart mark between intervals, nor a fill byte before a marker.
struct CodedData {
    std::uint64_t bytes = 0;
    /// The bytes ended before the marker, and before there were enough.
    bool cutShort = false;
};

CodedData codedData(const JOCTET* bytes, std::size_t count, std::uint64_t enough) {
    CodedData coded;
    for (std::size_t i = 0; i < count && coded.bytes < enough; ++i) {
        if (bytes[i] != 0xff) {
            ++coded.bytes;
            continue;
        }
        if (i + 1 == count) break;
        const JOCTET next = bytes[i + 1];
        if (next == 0x00) {
            ++coded.bytes;
            ++i;
        } else if (next >= 0xd0 && next <= 0xd7) {
            ++i;
        } else if (next != 0xff) {
            return coded;
        }
    }
    coded.cutShort = coded.bytes < enough;
    return coded;
}

/// Huffman coding spends at least a bit on each block of each component of a scan that codes their first
/// coefficient, so the first scan's own coded data must hold that many bits; a band of later coefficients may end
/// 32,767 blocks in one code. The scans after it are read, and their damage found, before the pixels are made.
std::optional<std::string> refusalOfFirstScan(const jpeg_decompress_struct& info) {
    if (info.progressive_mode && info.Ss != 0) return std::nullopt;
    std::uint64_t blocks = 0;
    for (int i = 0; i < info.comps_in_scan; ++i) {
        const jpeg_component_info& component = *info.cur_comp_info[i];
        blocks += std::uint64_t{component.width_in_blocks} * component.height_in_blocks;
    }
    const std::uint64_t needed = (blocks + 7) / 8;
    const CodedData coded = codedData(info.src->next_input_byte, info.src->bytes_in_buffer, needed);
    if (coded.bytes >= needed) return std::nullopt;
    if (coded.cutShort) return kCutShort;
    return "its scans are too short to hold the pixels that its header gives";
}

/// Why a JPEG whose header has been read is refused before memory is taken for its pixels, if it is.
std::optional<std::string> refusalBeforePixels(const jpeg_decompress_struct& info, std::uint64_t fileBytes) {
    if (auto refusal = refusalOfJpeg(info, fileBytes)) return refusal;
    return refusalOfFirstScan(info);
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

}  // namespace

bool mayBe(std::string_view start) { return start.starts_with("\xff\xd8"); }

std::optional<image_file::Measured> measure(std::istream& file, std::string& failure) {
    return measureJpeg(file, failure);
}

std::optional<Pixels> decode(std::string_view bytes, std::string& failure) { return decodeJpeg(bytes, failure); }

}  // namespace mq::jpeg_file

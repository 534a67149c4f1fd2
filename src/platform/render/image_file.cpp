#include "platform/render/image_file.h"

#include <SDL_image.h>
#include <spng.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <string_view>

// It needs <cstdio> first.
#include <jpeglib.h>

#include "platform/core/log.h"
#include "platform/files/files.h"
#include "platform/render/sdl_surface.h"

namespace mq::image_file {
namespace {

using namespace std::string_view_literals;

constexpr float kLongestSide = 8192;
/// Some editors leave notes behind the end mark.
constexpr std::streamoff kTailBytes = 1024;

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

bool endsWithMark(std::istream& file, std::string_view mark) {
    if (!file.seekg(0, std::ios::end)) return false;
    const std::streamoff tail = std::min<std::streamoff>(file.tellg(), kTailBytes);
    file.seekg(-tail, std::ios::end);
    return readBytes(file, tail).find(mark) != std::string::npos;
}

std::optional<Size> measurePng(std::istream& file) {
    constexpr auto kStart = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
    if (readBytes(file, kStart.size()) != kStart) return std::nullopt;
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

/// Decoders that give their errors back, as they run on several threads at once.
std::optional<Pixels> decodePng(const std::string& bytes, std::string& failure) {
    const std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> context(spng_ctx_new(0), &spng_ctx_free);
    spng_ctx* png = context.get();
    spng_ihdr header{};
    std::size_t size = 0;
    int error = png ? 0 : SPNG_EMEM;
    constexpr auto kSideLimit = static_cast<std::uint32_t>(kLongestSide);
    if (!error) error = spng_set_image_limits(png, kSideLimit, kSideLimit);
    if (!error) error = spng_set_png_buffer(png, bytes.data(), bytes.size());
    if (!error) error = spng_get_ihdr(png, &header);
    if (!error) error = spng_decoded_image_size(png, SPNG_FMT_RGBA8, &size);
    Pixels pixels{static_cast<int>(header.width), static_cast<int>(header.height)};
    if (!error) pixels.rgba.resize(size);
    if (!error) error = spng_decode_image(png, pixels.rgba.data(), size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS);
    if (!error) return pixels;
    failure = spng_strerror(error);
    return std::nullopt;
}

struct JpegErrors {
    jpeg_error_mgr manager{};
    std::jmp_buf failed{};
};

std::optional<Pixels> decodeJpeg(const std::string& bytes, std::string& failure) {
    jpeg_decompress_struct jpeg{};
    JpegErrors errors;
    jpeg.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = [](j_common_ptr self) {
        std::longjmp(reinterpret_cast<JpegErrors*>(self->err)->failed, 1);
    };
    // Its warnings are not worth a line.
    errors.manager.output_message = [](j_common_ptr) {};
    Pixels pixels;
    if (setjmp(errors.failed)) {
        std::array<char, JMSG_LENGTH_MAX> message{};
        errors.manager.format_message(reinterpret_cast<j_common_ptr>(&jpeg), message.data());
        jpeg_destroy_decompress(&jpeg);
        failure = message.data();
        return std::nullopt;
    }
    jpeg_create_decompress(&jpeg);
    jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&jpeg, TRUE);
    if (static_cast<float>(std::max(jpeg.image_width, jpeg.image_height)) > kLongestSide) {
        jpeg_destroy_decompress(&jpeg);
        failure = "it is too large";
        return std::nullopt;
    }
    jpeg.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&jpeg);
    pixels = {static_cast<int>(jpeg.output_width), static_cast<int>(jpeg.output_height)};
    pixels.rgba.resize(std::size_t{4} * pixels.width * pixels.height);
    while (jpeg.output_scanline < jpeg.output_height) {
        JSAMPROW row = &pixels.rgba[std::size_t{4} * pixels.width * jpeg.output_scanline];
        jpeg_read_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_decompress(&jpeg);
    jpeg_destroy_decompress(&jpeg);
    return pixels;
}

/// A stream that appends to a string.
SDL_RWops writerTo(std::string& bytes) {
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    stream.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    return stream;
}

}  // namespace

std::optional<Size> measure(std::istream& file) {
    const auto size = file.peek() == 0xff ? measureJpeg(file) : measurePng(file);
    if (!size || Rect{{}, *size}.empty() || std::max(size->width, size->height) > kLongestSide) return std::nullopt;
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
    SdlSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.rgba.data()), pixels.width,
                                                          pixels.height, 32, pixels.width * 4, SDL_PIXELFORMAT_RGBA32));
    if (surface && !withAlpha) surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGB24, 0));
    std::string bytes;
    SDL_RWops stream = writerTo(bytes);
    if (surface && !pixels.rgba.empty() && IMG_SavePNG_RW(surface.get(), &stream, 0) == 0)
        return files::replace(path, bytes);
    logging::warn("cannot make a picture for " + path);
    return false;
}

}  // namespace mq::image_file

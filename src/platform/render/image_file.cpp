#include "platform/render/image_file.h"

#include <SDL_image.h>

#include <algorithm>
#include <string_view>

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

/// The library reads on past the end of a file as if there were more, so a chunk that claims to run past the end would
/// have it read the same bytes for ever.
bool chunksFit(std::string_view bytes) {
    constexpr std::size_t kSignature = 8;
    constexpr std::size_t kFraming = 12;  ///< The length, the type and the checksum.
    for (std::size_t at = kSignature; bytes.size() - at >= kFraming;) {
        std::uint32_t length = 0;
        for (const char byte : bytes.substr(at, 4)) length = length << 8 | static_cast<std::uint8_t>(byte);
        if (length > bytes.size() - at - kFraming) return false;
        if (bytes.substr(at + 4, 4) == "IEND") return true;
        at += kFraming + length;
    }
    return false;
}

/// Once, before threads decode side by side. The image library counts its users in plain variables, and SDL shares one
/// description of each pixel format among all surfaces, made and freed under a lock of its own that the thread checker
/// cannot see; those that pictures come in are made here, and kept.
bool prepareForThreads() {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    for (const Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB24,
                                SDL_PIXELFORMAT_BGR24, SDL_PIXELFORMAT_RGB888}) {
        SDL_AllocFormat(format);
    }
    return true;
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

std::optional<Pixels> decode(const std::string& bytes) {
    [[maybe_unused]] static const bool prepared = prepareForThreads();
    if (bytes.starts_with("\x89PNG") && !chunksFit(bytes)) return std::nullopt;
    const SdlSurface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    return surface ? pixelsOf(*surface) : std::nullopt;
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

#include "platform/render/texture.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <istream>
#include <unordered_map>

#include "platform/core/log.h"
#include "platform/files/files.h"
#include "platform/render/descriptor_buffer.h"
#include "platform/render/image_file.h"
#include "platform/render/texture_state.h"

namespace mq {
namespace {

/// Each pixel is the mean of four, whose colours weigh as much as they are opaque.
Pixels halve(const Pixels& full) {
    Pixels half{(full.width + 1) / 2, (full.height + 1) / 2};
    half.rgba.resize(std::size_t{4} * half.width * half.height);
    std::uint8_t* out = half.rgba.data();
    const std::size_t rowBytes = std::size_t{4} * full.width;
    for (int y = 0; y < full.height; y += 2) {
        const std::uint8_t* upper = &full.rgba[rowBytes * y];
        const std::uint8_t* lower = &full.rgba[rowBytes * std::min(y + 1, full.height - 1)];
        for (int x = 0; x < full.width; x += 2, out += 4) {
            const std::size_t left = std::size_t{4} * x;
            const std::size_t right = std::size_t{4} * std::min(x + 1, full.width - 1);
            const std::array<const std::uint8_t*, 4> four{upper + left, upper + right, lower + left, lower + right};
            const int alpha = four[0][3] + four[1][3] + four[2][3] + four[3][3];
            if (alpha == 0) continue;
            for (int channel = 0; channel < 3; ++channel) {
                int color = 0;
                if (alpha == 4 * 255) {
                    // Equal weights, so the plain mean, which is quicker.
                    for (const std::uint8_t* pixel : four) color += pixel[channel];
                    out[channel] = static_cast<std::uint8_t>(color / 4);
                } else {
                    for (const std::uint8_t* pixel : four) color += pixel[channel] * pixel[3];
                    out[channel] = static_cast<std::uint8_t>(color / alpha);
                }
            }
            out[3] = static_cast<std::uint8_t>((alpha + 2) / 4);
        }
    }
    return half;
}

}  // namespace

const TexturePtr& Texture::halved() {
    if (!halfSizeCopy) {
        const Size half{std::ceil(size.width / 2), std::ceil(size.height / 2)};
        halfSizeCopy = std::make_shared<Texture>(
            half,
            [source = source](std::string& failure) {
                const auto full = source(failure);
                return full ? std::optional(halve(*full)) : std::nullopt;
            },
            name);
        halfSizeCopy->sourcePixels = sourcePixels;
    }
    return halfSizeCopy;
}

}  // namespace mq

namespace mq::textures {
namespace {

/// Changes when a file is rewritten.
using FileStamp = std::array<std::int64_t, 4>;

FileStamp stampOf(const struct stat& status) {
    return {static_cast<std::int64_t>(status.st_ino), status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}

/// Nothing where nothing can be looked at, which is then opened afresh each time.
std::optional<FileStamp> stampOf(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return std::nullopt;
    return stampOf(status);
}

struct Cached {
    std::optional<FileStamp> stamp;
    std::weak_ptr<Texture> texture;
    /// A picture of the pack stays. One handed over by its path holds the bytes of its file, so it lives only as long
    /// as something draws it, and is read afresh when it is loaded again.
    TexturePtr kept;
    /// Why there is none.
    std::string failure;
};

/// By path. Never destroyed, since the drawing surface may be gone at exit.
std::unordered_map<std::string, Cached>& cache() {
    static auto* const instance = new std::unordered_map<std::string, Cached>;
    return *instance;
}

/// The bytes of a file, read once and shared by each decode.
using Bytes = std::shared_ptr<const std::string>;

/// Decodes the bytes that `read` gives each time, which must hold a picture of this size.
template <typename Read>
decoding::Source decoderOf(Size size, Read read) {
    return [size, read = std::move(read)](std::string& failure) -> std::optional<Pixels> {
        const auto bytes = read(failure);
        if (!bytes) return std::nullopt;
        auto pixels = image_file::decode(*bytes, failure);
        if (pixels && Point{pixels->width, pixels->height} == Point{size.width, size.height}) return pixels;
        if (pixels) failure = "its pixels are not of the size that its header gives";
        return std::nullopt;
    };
}

TexturePtr fromBytes(const std::string& name, const Bytes& bytes, std::string& failure) {
    const auto measured = image_file::measure(*bytes, failure);
    if (!measured) return nullptr;
    return std::make_shared<Texture>(measured->size, decoderOf(measured->size, [bytes](std::string&) { return bytes; }),
                                     name);
}

/// Only the kernel's own files tell a size of 0, and no picture is kept there: this is enough to tell what one holds.
constexpr std::size_t kMostBytesOfAFileOfNoSize = std::size_t{64} << 20;

/// Reads the header from the file as it was opened. A file that tells no size is read to its end first, but no
/// further than `kMostBytesOfAFileOfNoSize`.
std::optional<image_file::Measured> measure(const files::File& file, std::string& failure) {
    if (file.status().st_size > 0) {
        DescriptorBuffer buffer(file.descriptor(), file.status().st_size);
        std::istream stream(&buffer);
        return image_file::measure(stream, failure);
    }
    const auto bytes = file.readAll(kMostBytesOfAFileOfNoSize);
    if (!bytes) failure = "it cannot be read";
    return bytes ? image_file::measure(*bytes, failure) : std::nullopt;
}

/// Also tells why there is none.
TexturePtr open(const std::string& name, const std::string& path, Cached& opened) {
    const auto file = files::open(path, opened.failure);
    if (!file) return nullptr;
    opened.stamp = stampOf(file->status());
    const auto measured = measure(*file, opened.failure);
    if (!measured) return nullptr;
    const Size size = measured->size;
    if (name.starts_with('/')) {
        // A file outside the pack, such as the picture of another app, may be rewritten before its sprites are drawn,
        // so they keep what it holds now.
        auto bytes = file->readAll(measured->mostBytes);
        if (!bytes) opened.failure = "it cannot be read";
        return bytes ? fromBytes(name, std::make_shared<const std::string>(std::move(*bytes)), opened.failure)
                     : nullptr;
    }
    // No more than a picture of its size can need, however the file has changed since it was measured.
    const auto read = [path = std::filesystem::absolute(path).string(),
                       most = measured->mostBytes](std::string& failure) { return files::read(path, failure, most); };
    opened.kept = std::make_shared<Texture>(size, decoderOf(size, read), name);
    return opened.kept;
}

}  // namespace

TexturePtr load(const std::string& name) {
    const auto path = files::find(name);
    if (!path) {
        logging::missingAsset(name);
        return nullptr;
    }
    Cached& cached = cache()[*path];
    TexturePtr texture = cached.texture.lock();
    if (const auto stamp = stampOf(*path); !stamp || stamp != cached.stamp || (!texture && cached.failure.empty())) {
        cached = {stamp};
        texture = open(name, *path, cached);
        cached.texture = texture;
    }
    if (texture) return texture;
    logging::missingAsset(name, cached.failure);
    return nullptr;
}

TexturePtr decode(std::string fileBytes) {
    std::string failure;
    return fromBytes("(an embedded picture)", std::make_shared<const std::string>(std::move(fileBytes)), failure);
}

TexturePtr fromPixels(Pixels pixels) {
    const Size size{static_cast<float>(pixels.width), static_cast<float>(pixels.height)};
    return std::make_shared<Texture>(size,
                                     [pixels = std::move(pixels)](std::string&) { return std::optional(pixels); });
}

Size sizeOf(const Texture& texture) { return texture.size; }

void emptyCache() { cache().clear(); }

}  // namespace mq::textures

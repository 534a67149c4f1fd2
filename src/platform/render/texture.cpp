#include "platform/render/texture.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include "platform/core/log.h"
#include "platform/files/files.h"
#include "platform/render/image_file.h"
#include "platform/render/texture_state.h"

namespace mq::textures {
namespace {

/// Changes when a file is rewritten.
using FileStamp = std::array<std::int64_t, 4>;

FileStamp stampOf(const std::string& path) {
    struct stat status {};
    ::stat(path.c_str(), &status);
    return {static_cast<std::int64_t>(status.st_ino), status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}

struct Cached {
    FileStamp stamp{};
    TexturePtr texture;
};

/// By path. Never destroyed, since the drawing surface may be gone at exit.
std::unordered_map<std::string, Cached>& cache() {
    static auto* const instance = new std::unordered_map<std::string, Cached>;
    return *instance;
}

TexturePtr fromFile(const std::string& name, std::istream&& file, std::function<std::string()> readBytes) {
    const auto size = image_file::measure(file);
    if (!size) return nullptr;
    return std::make_shared<Texture>(*size, [name, size = *size, readBytes = std::move(readBytes)] {
        auto pixels = image_file::decode(readBytes());
        if (pixels && Point{pixels->width, pixels->height} == Point{size.width, size.height}) return pixels;
        logging::missingAsset(name);
        return std::optional<Pixels>();
    });
}

TexturePtr fromBytes(const std::string& name, const std::string& bytes) {
    return fromFile(name, std::istringstream(bytes), [bytes] { return bytes; });
}

TexturePtr open(const std::string& name, const std::string& path) {
    const auto readBytes = [path = std::filesystem::absolute(path).string()] { return files::read(path).value_or(""); };
    // A file outside the pack may be rewritten before its sprites are drawn, so they keep what it holds now.
    if (name.starts_with('/')) return fromBytes(name, readBytes());
    return fromFile(name, std::ifstream(path, std::ios::binary), readBytes);
}

}  // namespace

TexturePtr load(const std::string& name) {
    if (const auto path = files::find(name)) {
        Cached& cached = cache()[*path];
        if (const FileStamp stamp = stampOf(*path); stamp != cached.stamp) cached = {stamp, open(name, *path)};
        if (cached.texture) return cached.texture;
    }
    logging::missingAsset(name);
    return nullptr;
}

TexturePtr decode(const std::string& fileBytes) { return fromBytes("(an embedded picture)", fileBytes); }

TexturePtr fromPixels(Pixels pixels) {
    const Size size{static_cast<float>(pixels.width), static_cast<float>(pixels.height)};
    return std::make_shared<Texture>(size, [pixels = std::move(pixels)] { return std::optional(pixels); });
}

Size sizeOf(const Texture& texture) { return texture.size; }

void emptyCache() { cache().clear(); }

}  // namespace mq::textures

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/geometry.h"

namespace mq {

/// RGBA bytes, top row first, not premultiplied.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

/// A picture to draw from. It knows its size at once, and needs no drawing surface until it is first drawn.
class Texture;
using TexturePtr = std::shared_ptr<Texture>;

namespace textures {

/// Through the cache, by asset name or absolute path. Null, and logged, if the file is missing or damaged.
TexturePtr load(const std::string& name);
/// From the bytes of a PNG or JPEG file, which it keeps; null if they are damaged.
TexturePtr decode(std::string fileBytes);
TexturePtr fromPixels(Pixels pixels);
Size sizeOf(const Texture& texture);
/// Textures that are still in use stay whole.
void emptyCache();

}  // namespace textures

}  // namespace mq

#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/texture.h"

/// PNG and JPEG files.
namespace mq::image_file {

/// What a file's header tells before its pixels are read.
struct Measured {
    Size size;
    /// The most bytes that a file of this picture may hold, by what its pixels can need in its format.
    std::uint64_t mostBytes = 0;
};

/// Reads the file's header, its size and, of a PNG, the length of each chunk up to its end mark. Nothing if it is
/// empty, of another kind, cut short (a JPEG's scans only when it is decoded), larger than the game can draw or far
/// larger than its pixels can need, and then `failure` says why.
std::optional<Measured> measure(std::istream& file, std::string& failure);
std::optional<Measured> measure(std::string_view bytes, std::string& failure);
/// Nothing if the bytes are damaged, or could not hold the pixels that they claim, and then `failure` says why. Touches
/// nothing shared, so it may run on any thread.
std::optional<Pixels> decode(std::string_view bytes, std::string& failure);
std::optional<Pixels> decode(std::string_view bytes);
/// A failure is logged and gives false.
bool savePng(const Pixels& pixels, bool withAlpha, const std::string& path);

}  // namespace mq::image_file

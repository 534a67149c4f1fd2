#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/texture.h"

/// PNG and JPEG files.
namespace mq::image_file {

/// Reads the file's header, its size and its last bytes. Nothing if it is empty, of another kind, cut short, larger
/// than the game can draw or far larger than its pixels can need, and then `failure` says why.
std::optional<Size> measure(std::istream& file, std::string& failure);
std::optional<Size> measure(std::string_view bytes, std::string& failure);
/// The most bytes that a file of a picture of this size may hold.
std::size_t mostBytes(Size size);
/// Nothing if the bytes are damaged, or could not hold the pixels that they claim, and then `failure` says why. Touches
/// nothing shared, so it may run on any thread.
std::optional<Pixels> decode(std::string_view bytes, std::string& failure);
std::optional<Pixels> decode(std::string_view bytes);
/// A failure is logged and gives false.
bool savePng(const Pixels& pixels, bool withAlpha, const std::string& path);

}  // namespace mq::image_file

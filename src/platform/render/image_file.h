#pragma once

#include <istream>
#include <optional>
#include <string>

#include "platform/render/texture.h"

/// PNG and JPEG files.
namespace mq::image_file {

/// Looks only at the file's two ends. Nothing if it is empty, of another kind, cut short or larger than the game can
/// draw, and then `failure` says why.
std::optional<Size> measure(std::istream& file, std::string& failure);
/// Nothing if the bytes are damaged, or could not hold the pixels that they claim, and then `failure` says why. Touches
/// nothing shared, so it may run on any thread.
std::optional<Pixels> decode(const std::string& bytes, std::string& failure);
std::optional<Pixels> decode(const std::string& bytes);
/// A failure is logged and gives false.
bool savePng(const Pixels& pixels, bool withAlpha, const std::string& path);

}  // namespace mq::image_file

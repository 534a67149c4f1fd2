#pragma once

#include <istream>
#include <optional>
#include <string>

#include "platform/render/texture.h"

/// PNG and JPEG files.
namespace mq::image_file {

/// Looks only at the file's two ends. Nothing if it is of another kind, cut short or absurdly large.
std::optional<Size> measure(std::istream& file);
/// Nothing if the bytes are damaged, and then `failure` says why. Touches nothing shared, so it may run on any thread.
std::optional<Pixels> decode(const std::string& bytes, std::string& failure);
std::optional<Pixels> decode(const std::string& bytes);
/// A failure is logged and gives false.
bool savePng(const Pixels& pixels, bool withAlpha, const std::string& path);

}  // namespace mq::image_file

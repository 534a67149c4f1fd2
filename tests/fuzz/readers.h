#pragma once

#include <optional>
#include <string>

#include "platform/render/texture.h"

namespace mq::test {

/// Has a reader ("skeleton", "atlas", "particles", "settings", "png", "jpeg" or "pngdiff") take the bytes as its file,
/// and uses the result as a scene would. A skeleton and an atlas are each paired with the sparkle's other file. The
/// picture readers are one, which tells the kinds apart by their first bytes; each has its own seeds. "pngdiff" reads
/// a PNG with libpng too, and fails where the two disagree.
void readAndUse(const std::string& reader, const std::string& bytes);

/// What a sprite shows of a picture file: its size from the file's two ends when it is loaded, then its pixels when it
/// is first drawn, which are refused unless they are of that size. Nothing if it is refused, and then `failure` says
/// why.
std::optional<Pixels> readPicture(const std::string& bytes, std::string& failure);

}  // namespace mq::test

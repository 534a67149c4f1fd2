#pragma once

#include <istream>
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/image_file.h"

/// The reader of JPEG files.
namespace mq::jpeg_file {

/// Whether the bytes begin as a JPEG file does.
bool mayBe(std::string_view start);
/// Its header. Only its scans lead to its end mark, and libjpeg reads nothing after it, so a file cut short after its
/// header is refused when it is decoded, and what phones and editors append after the end mark is never taken for
/// damage.
std::optional<image_file::Measured> measure(std::istream& file, std::string& failure);
std::optional<Pixels> decode(std::string_view bytes, std::string& failure);

}  // namespace mq::jpeg_file

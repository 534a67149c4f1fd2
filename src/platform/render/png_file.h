#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/image_file.h"

/// The reader of PNG files.
namespace mq::png_file {

/// Whether the bytes begin as a PNG file does, as far as they go.
bool mayBe(std::string_view start);
/// Its header, and the lengths of its chunks up to its end mark, from a file of so many bytes.
std::optional<image_file::Measured> measure(std::istream& file, std::uint64_t fileBytes, std::string& failure);
std::optional<Pixels> decode(std::string_view bytes, std::string& failure);

}  // namespace mq::png_file

#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/render/image_file.h"
#include "platform/render/texture.h"

/// What the readers of both formats hold every file to.
namespace mq::image_file::limits {

/// Many phones make no sheet of more than 4096 pixels a side, and a picture's sheet repeats its edges once all round.
/// The pack's largest picture is 2048 x 768.
constexpr std::uint32_t kLongestSide = 4096 - 2;
constexpr auto kCutShort = "it is cut short";

inline std::string tooLarge(std::uint32_t width, std::uint32_t height) {
    return "it is too large, " + std::to_string(width) + " x " + std::to_string(height) +
           " where a side may be at most " + std::to_string(kLongestSide);
}

/// Why a picture of this size in a file of so many bytes is refused, if it is, where such a file may hold `most`.
inline std::optional<std::string> refusalOfSize(std::uint32_t width, std::uint32_t height, std::uint64_t fileBytes,
                                                std::uint64_t most) {
    if (width == 0 || height == 0) return "its header gives no size";
    if (std::max(width, height) > kLongestSide) return tooLarge(width, height);
    if (fileBytes > most) return "it is far larger than its pixels can need";
    return std::nullopt;
}

/// Room for so many bytes of the picture's pixels, and for a row and a column more on every side, which it takes once
/// it is cut to what shows with its edges repeated: that is done in the same memory where it can be.
inline void makeRoom(Pixels& pixels, std::size_t bytes) {
    pixels.rgba.reserve(std::max(bytes, std::size_t{4} * (pixels.width + 2) * (pixels.height + 2)));
    pixels.rgba.resize(bytes);
}

}  // namespace mq::image_file::limits

#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/files/files.h"
#include "platform/render/image_file.h"

namespace mq::test {

/// A picture of the pack as its file holds it, top row first; empty, and a failure, if the pack lacks it.
inline Pixels packPicture(const std::string& name) {
    const auto bytes = files::read(name);
    if (!bytes) ADD_FAILURE() << name << " is not in the pack";
    return image_file::decode(bytes.value_or("")).value_or(Pixels{});
}

/// The alpha of a pixel counted from the top-left corner, or -1 outside the picture.
inline int alphaAt(const Pixels& pixels, int x, int y) {
    if (x < 0 || y < 0 || x >= pixels.width || y >= pixels.height) return -1;
    return pixels.rgba.at(4 * (static_cast<std::size_t>(y) * pixels.width + x) + 3);
}

}  // namespace mq::test

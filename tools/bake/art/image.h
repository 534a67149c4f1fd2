#pragma once

#include <cstdint>
#include <vector>

#include "core/job.h"

namespace bake {

// Rows from the top, four bytes a pixel: red, green, blue and alpha, not premultiplied.
struct Image {
    Image() = default;
    // Transparent.
    Image(int width, int height);

    std::uint8_t* pixel(int x, int y) { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
    const std::uint8_t* pixel(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
    // Replaces the pixels at (x, y) with `source`, which must fit.
    void paste(const Image& source, int x, int y);

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

Bytes encodePng(const Image& image);
// What is transparent becomes white.
Bytes encodeJpeg(const Image& image);

}  // namespace bake

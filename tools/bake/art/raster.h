#pragma once

#include <string_view>

#include "art/drawing.h"
#include "art/image.h"

namespace bake {

// "x y width height"
std::string viewBox(const Rect& rect);

// The SVG transform that centres `source` in `target`, as large as it can be with its shape kept.
std::string fitTransform(const Rect& source, const Rect& target);

// Renders SVG elements, with `view` stretched over the image.
Image rasterise(std::string_view markup, const Rect& view, int width, int height);

// The box around what the elements really paint, after clipping; of size 0 when that is nothing.
Rect measureInk(std::string_view markup);

}  // namespace bake

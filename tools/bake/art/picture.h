#pragma once

#include <optional>

#include "art/colour.h"
#include "art/drawing.h"

namespace bake {

// A drawing in its frame: a row's `draw`, `palette`, `size`, `zoom`, `view`, `margin` and `background`.
class Picture {
public:
    explicit Picture(const Row& row);

    int width() const { return width_; }
    int height() const { return height_; }
    Fingerprint fingerprint() const;
    Image render() const;

private:
    Rect fittedView() const;

    Drawing drawing_;
    std::optional<Rect> view_;  // none: fit the ink
    int width_ = 0;
    int height_ = 0;
    double margin_ = 0;
    std::optional<Colour> background_;
};

Kind pictureKind();

}  // namespace bake

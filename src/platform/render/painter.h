#pragma once

#include "platform/core/geometry.h"
#include "platform/render/texture.h"

namespace mq {

enum class Blend {
    Normal,
    Add,
    /// Takes away from what is there as much as the picture is opaque.
    Erase,
};

struct Ink {
    Color color = kWhite;
    int opacity = 255;
    Blend blend = Blend::Normal;
};

/// Collects what the nodes draw, and hands it to the drawing surface in batches.
class Painter {
public:
    /// Draws the part `source` of the texture (in pixels, counted from its top-left corner, y down) over `area` of the
    /// space that `toWorld` maps to the canvas.
    void picture(const TexturePtr& texture, const Rect& source, const Rect& area, const Transform& toWorld, Ink ink);
    /// Covers the whole canvas.
    void veil(Color color, int opacity);
    /// For what is drawn from now on; a higher value covers a lower one whatever the order of drawing.
    void setGlobalZOrder(float zOrder);
};

}  // namespace mq

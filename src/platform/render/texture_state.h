#pragma once

#include <functional>
#include <optional>

#include "platform/render/coverage.h"
#include "platform/render/gpu.h"
#include "platform/render/painter.h"

namespace mq {

/// Where a texture's pixels lie on the drawing surface.
struct Placement {
    /// Null for a texture that shows nothing.
    std::shared_ptr<gpu::Sheet> sheet;
    /// Added to a point of the texture, it gives the point of the sheet.
    Point offset;
    Coverage coverage;
    bool inAtlas = false;
};

class Texture {
public:
    Size size;
    /// Gives the pixels whenever they are needed. A render target has none.
    std::function<std::optional<Pixels>()> source;
    /// What was drawn into a render target and has not yet reached its sheet.
    std::vector<Quad> pending;

    std::optional<Placement> placement;
    std::uint64_t lastDrawnInFrame = 0;

    TexturePtr halfSizeCopy;

    bool isTarget() const { return !source; }
    /// A copy of half the width and height, for drawing it small. It must not be used after this one is gone.
    const TexturePtr& halved();
};

}  // namespace mq

#pragma once

#include "platform/render/coverage.h"
#include "platform/render/decoding.h"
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
    std::uint64_t placedInFrame = 0;
};

class Texture {
public:
    Size size;
    /// Gives the pixels whenever they are needed, or nothing if the file is missing or damaged. A render target has
    /// none.
    decoding::Source source;
    /// What the line about a missing asset names.
    std::string name;
    /// What was drawn into a render target and has not yet reached its sheet.
    std::vector<Quad> pending;

    std::optional<Placement> placement;
    std::uint64_t lastDrawnInFrame = 0;
    /// Its pixels, being readied by the workers.
    std::shared_ptr<decoding::Job> ahead;
    /// For a large picture, a sheet of its own, made while the workers ready its pixels.
    std::shared_ptr<gpu::Sheet> sheetAhead;
    /// The last frame in which it was expected to show soon.
    std::uint64_t lastExpectedInFrame = 0;

    TexturePtr halfSizeCopy;
    /// What its source reads: a half-size copy reads the whole picture.
    float sourcePixels = size.width * size.height;

    bool isTarget() const { return !source; }
    /// A copy of half the width and height, for drawing it small.
    const TexturePtr& halved();
};

}  // namespace mq

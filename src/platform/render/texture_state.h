#pragma once

#include "platform/render/coverage.h"
#include "platform/render/decoding.h"
#include "platform/render/gpu.h"
#include "platform/render/painter.h"

namespace mq {

/// A part of a picture that lies on a sheet of its own.
struct Band {
    std::shared_ptr<gpu::Sheet> sheet;
    Point offset;
    /// What of the covered box lies on the sheet.
    Rect box;
};

/// Where a texture's pixels lie on the drawing surface.
struct Placement {
    /// Null for a texture that shows nothing.
    std::shared_ptr<gpu::Sheet> sheet;
    /// Added to a point of the texture, it gives the point of the sheet.
    Point offset;
    Coverage coverage;
    bool inAtlas = false;
    std::uint64_t placedInFrame = 0;
    /// A tall picture outside the atlas whose sheets are made ahead, one a frame, lies on a sheet for each band of its
    /// rows, from the top, until a calm frame places it whole again; `sheet` and `offset` are those of the first band.
    /// Otherwise there are none.
    std::vector<Band> bands;
    /// Whether the picture in bands may be placed whole again.
    bool joinable = true;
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
    /// For a large picture, the sheets of its bands, made one a frame while the workers ready its pixels.
    std::vector<std::shared_ptr<gpu::Sheet>> sheetsAhead;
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

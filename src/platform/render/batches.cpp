#include "platform/render/batches.h"

#include <algorithm>

#include "platform/render/residency.h"

namespace mq {
namespace {

/// How many batches a quad may be moved back across to join one of its kind.
constexpr int kLookBack = 12;
/// From this size in square design units, a cheaper way of drawing is worth a draw call of its own.
constexpr float kLargeArea = 200 * 200;
/// In pixels: too little to see.
constexpr float kSlack = 0.02f;

const Placement& placementOf(const Quad& quad) {
    return quad.texture->isTarget() ? *quad.texture->placement : residency::place(quad.texture);
}

bool isUpright(const Quad& quad) {
    return quad.across.y == 0 && quad.down.x == 0 && quad.across.z == 0 && quad.down.z == 0;
}

bool isSolid(const Quad& quad, const Placement& placement) {
    return placement.coverage.opaque && quad.ink.opacity == 255 && quad.ink.blend == Blend::Normal;
}

bool covers(const Rect& hull, Size view) {
    return hull.left() < kSlack && hull.bottom() < kSlack && hull.right() > view.width - kSlack &&
           hull.top() > view.height - kSlack;
}

bool hidesEverything(const Quad& quad, Size view) {
    if (quad.mask || !isUpright(quad) || quad.corner.z <= 0 || !covers(quad.hull(quad.source), view)) return false;
    const Placement& placement = placementOf(quad);
    return isSolid(quad, placement) && covers(quad.hull(overlap(quad.source, placement.coverage.box)), view);
}

/// Whether each pixel of the texture falls on one of the surface, so that smoothing would change nothing.
bool isPixelExact(const Quad& quad, const Surface& surface) {
    if (!isUpright(quad) || quad.corner.z != 1) return false;
    const auto exact = [](float origin, float step, float length, float zoom) {
        return std::abs(std::remainder(origin * zoom, 1.0f)) < kSlack &&
               std::abs(std::abs(step * zoom) - 1) * length < kSlack;
    };
    const Vector3 origin = quad.at({});
    const Size size = quad.texture->size;
    return exact(origin.x, quad.across.x, size.width, static_cast<float>(surface.width) / surface.view.width) &&
           exact(origin.y, quad.down.y, size.height, static_cast<float>(surface.height) / surface.view.height);
}

/// Whether the texture shows at less than half its size, where smoothing skips pixels and thin lines break up.
bool isShrunk(const Quad& quad, const Surface& surface) {
    constexpr float kLeastScale = 0.48f;
    const auto isShort = [&](Vector3 step) {
        const float x = step.x * static_cast<float>(surface.width) / surface.view.width;
        const float y = step.y * static_cast<float>(surface.height) / surface.view.height;
        return x * x + y * y < kLeastScale * kLeastScale;
    };
    return !quad.texture->isTarget() && isShort(quad.across) && isShort(quad.down);
}

Quad fromHalvedTexture(Quad quad) {
    quad.texture = TexturePtr(quad.texture->halved());
    quad.source = {quad.source.origin * 0.5f, {quad.source.size.width / 2, quad.source.size.height / 2}};
    for (Vector3* step : {&quad.across, &quad.down}) *step = {step->x * 2, step->y * 2, step->z * 2};
    return quad;
}

/// Light that is added is a premultiplied colour without alpha, so it needs no batch of its own.
std::array<std::uint8_t, 4> colorOf(Ink ink) {
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * ink.opacity + 127) / 255); };
    return {scaled(ink.color.r), scaled(ink.color.g), scaled(ink.color.b), scaled(ink.blend == Blend::Add ? 0 : 255)};
}

class Batcher {
public:
    Batcher(const Surface& surface, std::size_t quadCount) : surface_(surface), quadCount_(quadCount) {}

    void addPicture(const Quad& quad, const Mask* mask) {
        const Placement& placement = placementOf(quad);
        const Rect shown = overlap(quad.source, placement.coverage.box);
        if (!placement.sheet || shown.empty()) return;
        if (placement.bands.empty())
            return addFromSheet(quad, mask, placement, {placement.sheet, placement.offset, shown});
        // Bands as wide as the picture share their edges whole, so they leave no cracks between them, turned or not.
        for (const Band& band : placement.bands)
            addFromSheet(quad, mask, placement, {band.sheet, band.offset, overlap(band.box, shown)});
    }

    void addBox(const Quad& quad) { addPart(batchFor({}, quad.hull(quad.source)), quad, quad.source, {}); }

    std::vector<Batch> take() { return std::move(batches_); }

private:
    /// What shows of the picture in the box of the band.
    void addFromSheet(const Quad& quad, const Mask* mask, const Placement& placement, const Band& band) {
        const Rect& shown = band.box;
        if (shown.empty()) return;
        const Rect hull = overlap(quad.hull(shown), {{}, surface_.view});
        if (hull.empty()) return;

        Batch::State state{band.sheet.get(), mask};
        if (quad.ink.blend == Blend::Erase) state.mode = Batch::Mode::Erase;
        if (hull.size.width * hull.size.height >= kLargeArea) {
            if (isSolid(quad, placement)) state.mode = Batch::Mode::Copy;
            state.smooth = !isPixelExact(quad, surface_);
        }
        Batch& batch = batchFor(state, hull);
        if (!batch.keptSheet) batch.keptSheet = band.sheet;

        // Turned pieces would leave cracks between them.
        if (placement.coverage.pieces.empty() || !isUpright(quad)) return addPart(batch, quad, shown, band.offset);
        for (const Rect& piece : placement.coverage.pieces) {
            if (const Rect part = overlap(piece, shown); !part.empty()) addPart(batch, quad, part, band.offset);
        }
    }

    Batch& batchFor(const Batch::State& state, const Rect& hull) {
        auto batch = batches_.rbegin();
        for (int passed = 0; batch != batches_.rend() && passed < kLookBack; ++batch, ++passed) {
            if (batch->state == state) {
                batch->hull = span(batch->hull, hull);
                return *batch;
            }
            if (batch->hull.intersects(hull)) break;
        }
        batches_.emplace_back(state, nullptr, hull).vertices.reserve(4 * quadCount_);
        return batches_.back();
    }

    void addPart(Batch& batch, const Quad& quad, const Rect& part, Point offset) const {
        const gpu::Sheet* sheet = batch.state.sheet;
        const Point perPixel = sheet ? Point{1.0 / sheet->width(), 1.0 / sheet->height()} : Point{};
        const Point perUnit{2 / surface_.view.width, 2 / surface_.view.height};
        // A sheet has its top row first, the window its bottom row.
        const float up = surface_.sheet ? -1 : 1;
        const auto color = colorOf(quad.ink);
        for (const float y : {part.bottom(), part.top()}) {
            for (const float x : {part.left(), part.right()}) {
                const Vector3 v = quad.at({x, y});
                batch.vertices.push_back({{v.x * perUnit.x - v.z, (v.y * perUnit.y - v.z) * up, v.z},
                                          {(x + offset.x) * perPixel.x, (y + offset.y) * perPixel.y},
                                          color});
            }
        }
    }

    const Surface& surface_;
    std::size_t quadCount_;
    std::vector<Batch> batches_;
};

}  // namespace

std::vector<TexturePtr> picturesIn(std::span<const Quad> quads, const Surface& surface) {
    std::vector<TexturePtr> pictures;
    for (const Quad& quad : quads) {
        if (quad.texture->isTarget()) continue;
        pictures.push_back(isShrunk(quad, surface) ? quad.texture->halved() : quad.texture);
    }
    return pictures;
}

Batches batchPictures(std::span<const Quad> quads, const Surface& surface) {
    const auto cover = std::find_if(quads.rbegin(), quads.rend(),
                                    [&](const Quad& quad) { return hidesEverything(quad, surface.view); });
    const bool covered = cover != quads.rend();
    if (covered) quads = quads.last(cover - quads.rbegin() + 1);
    // The workers decode the new pictures side by side, while this thread places them in turn.
    for (const TexturePtr& picture : picturesIn(quads, surface))
        residency::prepareAhead(picture, residency::Wanted::Now);
    Batcher batcher(surface, quads.size());
    for (const Quad& quad : quads) {
        if (isShrunk(quad, surface)) {
            batcher.addPicture(fromHalvedTexture(quad), quad.mask.get());
        } else {
            batcher.addPicture(quad, quad.mask.get());
        }
    }
    return {batcher.take(), covered};
}

std::vector<Batch> batchMask(const Mask& mask, const Surface& surface) {
    Batcher batcher(surface, mask.shape.size());
    for (const Quad& quad : mask.shape) {
        if (mask.alphaThreshold < 1) {
            batcher.addPicture(quad, nullptr);
        } else {
            batcher.addBox(quad);
        }
    }
    return batcher.take();
}

}  // namespace mq

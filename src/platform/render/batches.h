#pragma once

#include <span>
#include <vector>

#include "platform/render/texture_state.h"

namespace mq {

/// What is drawn into.
struct Surface {
    /// Null for the window.
    gpu::Sheet* sheet = nullptr;
    int width = 0;
    int height = 0;
    /// The design units that are stretched over it.
    Size view;
};

/// Quads that one draw call draws.
struct Batch {
    enum class Mode { Copy, Blend, Erase };
    struct State {
        gpu::Sheet* sheet = nullptr;
        const Mask* mask = nullptr;
        Mode mode = Mode::Blend;
        bool smooth = true;

        bool operator==(const State&) const = default;
    };

    State state;
    std::shared_ptr<gpu::Sheet> keptSheet;
    Rect hull;
    std::vector<gpu::Vertex> vertices;
};

struct Batches {
    std::vector<Batch> list;
    /// Whether nothing shows of what the surface held before.
    bool coverSurface = false;
};

/// The pictures, whole or halved, that drawing the quads takes, in drawing order and with repeats; no render targets.
std::vector<TexturePtr> picturesIn(std::span<const Quad> quads, const Surface& surface);
/// Puts the quads' pixels on the drawing surface, and groups what shows of them. Render targets must be settled.
Batches batchPictures(std::span<const Quad> quads, const Surface& surface);
std::vector<Batch> batchMask(const Mask& mask, const Surface& surface);

}  // namespace mq

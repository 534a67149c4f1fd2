#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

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

struct Mask;

/// A picture as it was drawn. Its vectors are homogeneous: x and y, divided by z, are design units.
struct Quad {
    TexturePtr texture;
    Rect source;
    Vector3 corner;  ///< Where the top-left corner of `source` lies.
    Vector3 across;  ///< One pixel of the texture to the right.
    Vector3 down;
    Ink ink;
    float globalZOrder = 0;
    std::shared_ptr<const Mask> mask;

    /// Where a point of the texture lies.
    Vector3 at(Point pixel) const;
    /// The upright box around what a part of the texture covers.
    Rect hull(const Rect& part) const;
};

/// What a clip lets through, within what the clips around it do.
struct Mask {
    std::vector<Quad> shape;
    /// From 1 up, the pixels of the shape do not matter.
    float alphaThreshold = 1;
    bool inverted = false;
    std::shared_ptr<const Mask> outer;
};

/// Collects what the nodes draw, less what cannot show. It needs no drawing surface.
class Painter {
public:
    /// What lies wholly outside `view` is dropped.
    explicit Painter(Size view = kCanvas) : view_(view) {}

    /// Draws the part `source` of the texture (in pixels, counted from its top-left corner, y down) over `area` of the
    /// space that `toWorld` maps to the canvas. A negative side of `area` mirrors the picture.
    void picture(const TexturePtr& texture, const Rect& source, const Rect& area, const Transform& toWorld, Ink ink);
    /// A picture that is soon to be drawn in this way, so that it can be readied. It does not show.
    void expect(const TexturePtr& texture, const Rect& source, const Rect& area, const Transform& toWorld);
    /// Covers the whole canvas.
    void veil(Color color, int opacity);
    /// For what is drawn from now on; a higher value covers a lower one whatever the order of drawing.
    void setGlobalZOrder(float zOrder) { globalZOrder_ = zOrder; }

    /// A painter for the shape of a mask. It keeps transparent pictures, whose box may count.
    Painter forMask() const;
    /// Cuts what is drawn until the matching `popMask`.
    void pushMask(Mask mask);
    void popMask();

    void reserve(std::size_t quads) { quads_.reserve(quads); }
    /// Gives up all that was drawn, back to front.
    std::vector<Quad> takeQuads();
    std::vector<Quad> takeExpected() { return std::exchange(expected_, {}); }

private:
    std::optional<Quad> quadOf(const TexturePtr& texture, const Rect& source, const Rect& area,
                               const Transform& toWorld, Ink ink) const;

    Size view_;
    std::vector<Quad> quads_;
    std::vector<Quad> expected_;
    std::shared_ptr<const Mask> mask_;
    float globalZOrder_ = 0;
    bool keepsTransparent_ = false;
};

}  // namespace mq

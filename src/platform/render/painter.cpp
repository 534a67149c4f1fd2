/*
 * Turns drawing calls into a list of quads in homogeneous canvas coordinates, culled against the
 * view. A call passes through quadOf, which projects the area and drops what misses the view;
 * picture then attaches the current mask and appends the result. Masks form a chain through their
 * outer pointers, so quads keep the clips they were drawn under after those are popped. takeQuads
 * finally orders the list by global z and empties it.
 */
#include "platform/render/painter.h"

#include <algorithm>
#include <numbers>
#include <utility>

namespace mq {
namespace {

/// A camera this far over the canvas centre sees the canvas's height under 60 degrees.
constexpr float kEyeDistance = kCanvas.height / 2 * std::numbers::sqrt3_v<float>;

/// Linear, so it serves for directions (weight 0) as for points (weight 1).
Vector3 inPerspective(Vector3 v, float weight) {
    // The canvas centre stays fixed at any depth. At half the eye distance the weight is 0.5, so a
    // point 100 units right of the centre lands 200 right of it.
    const float nearness = v.z / kEyeDistance;
    return {v.x - kCentre.x * nearness, v.y - kCentre.y * nearness, weight - nearness};
}

}  // namespace

Vector3 Quad::at(Point pixel) const {
    const Point d = pixel - source.origin;
    return {corner.x + across.x * d.x + down.x * d.y, corner.y + across.y * d.x + down.y * d.y,
            corner.z + across.z * d.x + down.z * d.y};
}

Rect Quad::hull(const Rect& part) const {
    constexpr float kFar = 1e6f;
    Point low{INFINITY, INFINITY};
    Point high = -low;
    for (const Point pixel :
         {part.origin, {part.right(), part.bottom()}, {part.left(), part.top()}, {part.right(), part.top()}}) {
        const Vector3 v = at(pixel);
        // What reaches behind the camera may show anywhere.
        if (v.z <= 0) return {{-kFar, -kFar}, {2 * kFar, 2 * kFar}};
        // Perspective keeps straight edges straight, so with all four corners in front of the
        // camera their box bounds the whole part.
        const Point p = Point{v.x, v.y} * (1 / v.z);
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return {low, {high.x - low.x, high.y - low.y}};
}

std::optional<Quad> Painter::quadOf(const TexturePtr& texture, const Rect& source, const Rect& area,
                                    const Transform& toWorld, Ink ink) const {
    // An empty source would make the divisions by its size below meaningless.
    if (!texture || source.empty()) return std::nullopt;
    ink.opacity = std::clamp(ink.opacity, 0, 255);
    Quad quad{.source = source,
              .corner = inPerspective(toWorld.toSpace({area.left(), area.top(), 0}), 1),
              .across = inPerspective(toWorld.turn({area.size.width / source.size.width, 0, 0}), 0),
              .down = inPerspective(toWorld.turn({0, -area.size.height / source.size.height, 0}), 0),
              .ink = ink,
              .globalZOrder = globalZOrder_};
    if (!quad.hull(source).intersects({{}, view_})) return std::nullopt;
    // Set only after the cull, so dropped quads never touch the texture's reference count.
    quad.texture = texture;
    return quad;
}

void Painter::picture(const TexturePtr& texture, const Rect& source, const Rect& area, const Transform& toWorld,
                      Ink ink) {
    if (ink.opacity <= 0 && !keepsTransparent_) return;
    if (std::optional<Quad> quad = quadOf(texture, source, area, toWorld, ink)) {
        quad->mask = mask_;
        quads_.push_back(std::move(*quad));
    }
}

void Painter::expect(const TexturePtr& texture, const Rect& source, const Rect& area, const Transform& toWorld) {
    if (std::optional<Quad> quad = quadOf(texture, source, area, toWorld, {})) expected_.push_back(std::move(*quad));
}

void Painter::veil(Color color, int opacity) {
    // Made on the first call and never deleted, so no destructor runs for it at exit.
    static const auto* const white = new TexturePtr(textures::fromPixels({1, 1, {255, 255, 255, 255}}));
    picture(*white, {{}, {1, 1}}, {{}, kCanvas}, {}, {color, opacity});
}

Painter Painter::forMask() const {
    // Only the view carries over: the new painter starts with no mask and a global z order of 0.
    Painter painter(view_);
    painter.keepsTransparent_ = true;
    return painter;
}

void Painter::pushMask(Mask mask) {
    mask.outer = std::move(mask_);
    mask_ = std::make_shared<const Mask>(std::move(mask));
}

// Needs a mask to be pushed. The copy keeps the outer mask alive while the current one is
// released.
void Painter::popMask() { mask_ = std::shared_ptr(mask_->outer); }

std::vector<Quad> Painter::takeQuads() {
    if (!std::ranges::is_sorted(quads_, {}, &Quad::globalZOrder)) {
        // Stable, so equal orders keep their drawing order: A, B, C with 0, 1, 0 become A, C, B.
        std::ranges::stable_sort(quads_, {}, &Quad::globalZOrder);
    }
    return std::exchange(quads_, {});
}

}  // namespace mq

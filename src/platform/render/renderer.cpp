/*
 * Draws quads through OpenGL ES, on the screen or on a sheet. render() first settles the render
 * targets that its quads show, then batches the quads, binds and clears the surface, and lets a
 * Pass draw the batches. Settling calls render() again for the target's own pending quads, so
 * nested targets are finished from the inside out. Masks are counted in the stencil buffer, within
 * a scissor box.
 */
#include "platform/render/renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <utility>

namespace mq::renderer {
namespace {

/// One list on its way to one surface.
class Pass {
public:
    explicit Pass(const Surface& surface) : surface_(surface) {}

    int drawCalls() const { return drawCalls_; }

    void draw(const std::vector<Batch>& batches) {
        const Mask* mask = nullptr;
        gpu::useColorProgram();
        for (const Batch& batch : batches) {
            if (batch.state.mask != mask) applyMask(mask = batch.state.mask);
            (batch.state.mode == Batch::Mode::Copy ? glDisable : glEnable)(GL_BLEND);
            // Colours are added as they are, which suits colours already multiplied by their
            // alpha. Erase adds nothing and only scales down what is there: alpha 0.25 leaves
            // three quarters.
            glBlendFunc(batch.state.mode == Batch::Mode::Erase ? GL_ZERO : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            draw(batch);
        }
        // Turns both tests off, since a scissor box left on would also limit the glClear of the
        // next render().
        applyMask(nullptr);
    }

private:
    void draw(const Batch& batch) {
        if (batch.state.sheet) batch.state.sheet->useAsSource(batch.state.smooth);
        drawCalls_ += gpu::drawQuads(batch.vertices);
    }

    void applyMask(const Mask* mask) {
        if (!mask) {
            glDisable(GL_STENCIL_TEST);
            glDisable(GL_SCISSOR_TEST);
            return;
        }
        // Must come before the clear, which the scissor box confines to the pixels that matter.
        scissorAround(*mask);
        glEnable(GL_STENCIL_TEST);
        glClear(GL_STENCIL_BUFFER_BIT);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        // A pixel counts the masks that let it through. An inverted mask spoils the count of those that it covers.
        GLint passed = 0;
        // Two plain masks take a pixel from 0 to 1 to 2, and the picture is drawn where it equals
        // 2. If the second is inverted, `passed` stays 1 and the pixels it covers turn from 1 to
        // 254. Overlapping quads of one mask count once, as the first changes the value that the
        // test wants.
        for (; mask; mask = mask->outer.get()) {
            glStencilFunc(GL_EQUAL, passed, 0xff);
            glStencilOp(GL_KEEP, GL_KEEP, mask->inverted ? GL_INVERT : GL_INCR);
            gpu::useMaskProgram(mask->alphaThreshold < 1 ? mask->alphaThreshold : -1);
            for (const Batch& batch : batchMask(*mask, surface_)) draw(batch);
            if (!mask->inverted) ++passed;
        }
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glStencilFunc(GL_EQUAL, passed, 0xff);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        gpu::useColorProgram();
    }

    /// Spares the work on pixels that lie outside the masks' boxes.
    void scissorAround(const Mask& innermost) const {
        Rect box{{}, surface_.view};
        for (const Mask* mask = &innermost; mask; mask = mask->outer.get()) {
            Rect hull;
            for (const Quad& quad : mask->shape) hull = span(hull, quad.hull(quad.source));
            // An inverted mask lets through what lies outside it, so its hull can't narrow the
            // box.
            if (!mask->inverted) box = overlap(box, hull);
        }
        if (box.empty()) box = {};
        const Point zoom{surface_.width / double{surface_.view.width}, surface_.height / double{surface_.view.height}};
        // Rounded outwards to keep partly covered pixels: at zoom 2, 10.4 to 20.2 becomes 20 to
        // 41.
        const auto left = static_cast<GLint>(box.left() * zoom.x);
        const auto bottom = static_cast<GLint>(box.bottom() * zoom.y);
        const auto right = static_cast<GLint>(std::ceil(box.right() * zoom.x));
        const auto top = static_cast<GLint>(std::ceil(box.top() * zoom.y));
        glEnable(GL_SCISSOR_TEST);
        // A sheet's rows count from the other end: at height 100, a box from 10 to 30 starts at
        // 70.
        glScissor(left, surface_.sheet ? surface_.height - top : bottom, right - left, top - bottom);
    }

    const Surface& surface_;
    int drawCalls_ = 0;
};

void collectTargets(std::span<const Quad> quads, std::vector<Texture*>& targets) {
    const Mask* searched = nullptr;
    for (const Quad& quad : quads) {
        if (quad.texture->isTarget()) targets.push_back(quad.texture.get());
        // Neighbouring quads often share a mask, so a run of them has it searched once. A target
        // may still be listed twice.
        if (std::exchange(searched, quad.mask.get()) == quad.mask.get()) continue;
        for (const Mask* mask = searched; mask; mask = mask->outer.get()) collectTargets(mask->shape, targets);
    }
}

}  // namespace

int render(std::span<const Quad> quads, const Surface& surface, Ground ground) {
    // Settling binds other framebuffers, so it has to be over before this surface is bound below.
    for (Texture* target : targetsIn(quads)) settle(*target);
    const Batches batches = batchPictures(quads, surface);

    if (surface.sheet) {
        surface.sheet->useAsTarget(
            std::ranges::any_of(batches.list, [](const Batch& batch) { return batch.state.mask != nullptr; }));
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    glViewport(0, 0, surface.width, surface.height);
    if (ground != Ground::Keep && !batches.coverSurface) {
        glClearColor(0, 0, 0, ground == Ground::Black ? 1 : 0);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    Pass pass(surface);
    pass.draw(batches.list);
    return pass.drawCalls();
}

gpu::Sheet& settle(Texture& target) {
    const bool fresh = !target.placement || target.placement->sheet->lost();
    const int width = static_cast<int>(target.size.width);
    const int height = static_cast<int>(target.size.height);
    if (fresh) {
        target.placement = {.sheet = std::make_shared<gpu::Sheet>(width, height), .coverage = {{{}, target.size}}};
    }
    gpu::Sheet& sheet = *target.placement->sheet;
    if (fresh || !target.pending.empty()) {
        // The list is emptied before render() runs, so settling this target again finds nothing
        // left to draw. A fresh sheet is cleared first, while an existing one keeps its earlier
        // content.
        render(std::exchange(target.pending, {}), {&sheet, width, height, target.size},
               fresh ? Ground::Transparent : Ground::Keep);
    }
    return sheet;
}

std::vector<Texture*> targetsIn(std::span<const Quad> quads) {
    std::vector<Texture*> targets;
    collectTargets(quads, targets);
    return targets;
}

}  // namespace mq::renderer

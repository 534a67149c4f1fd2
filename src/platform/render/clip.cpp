#include "platform/render/clip.h"

#include "platform/render/painter.h"

namespace mq {

void Clip::drawSubtree(Painter& painter, const Transform& toWorld) {
    // The stencil may be one of the clip's own ancestors.
    if (paintingStencil_) return;
    Painter shape = painter.forMask();
    paintingStencil_ = true;
    if (stencil_) stencil_->paint(shape, toWorld);
    paintingStencil_ = false;

    Mask mask{shape.takeQuads(), alphaThreshold_, inverted_};
    if (mask.shape.empty() && !inverted_) return;
    painter.pushMask(std::move(mask));
    Node::drawSubtree(painter, toWorld);
    painter.popMask();
}

}  // namespace mq

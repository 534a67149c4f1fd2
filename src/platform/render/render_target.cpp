#include "platform/render/render_target.h"

#include <algorithm>
#include <iterator>

#include "platform/render/image_file.h"
#include "platform/render/renderer.h"

namespace mq {
namespace {

/// Captures wait until their result is shown or read, so that a stroke of many stamps takes one draw call, and a game
/// that is never drawn needs no surface. This many quads wait at most.
constexpr std::size_t kMostPending = 50000;

TexturePtr makeTarget(int width, int height) {
    return std::make_shared<Texture>(
        Size{static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))});
}

}  // namespace

RenderTarget::RenderTarget(int width, int height) : Sprite(makeTarget(width, height)), target_(texture()) {}

void RenderTarget::capture(Node& node) {
    Painter painter(target_->size);
    node.paint(painter, {});
    std::vector<Quad> quads = painter.takeQuads();
    // A picture cannot be drawn into itself.
    std::erase_if(quads, [this](const Quad& quad) { return quad.texture == target_; });
    // Another target may change later, so it cannot wait.
    const bool showsTargets = !renderer::targetsIn(quads).empty();
    std::ranges::move(quads, std::back_inserter(target_->pending));
    if (!showsTargets && target_->pending.size() < kMostPending) return;
    if (gpu::open()) renderer::settle(*target_);
    target_->pending.clear();
}

Pixels RenderTarget::pixels() const { return gpu::open() ? renderer::settle(*target_).read() : Pixels{}; }

bool RenderTarget::savePng(const std::string& path, Alpha alpha) const {
    return image_file::savePng(pixels(), alpha == Alpha::Keep, path);
}

}  // namespace mq

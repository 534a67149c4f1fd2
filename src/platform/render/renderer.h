#pragma once

#include "platform/render/batches.h"

/// Draws lists of quads. The drawing surface must be open.
namespace mq::renderer {

enum class Ground { Keep, Transparent, Black };

/// Gives the number of draw calls.
int render(std::span<const Quad> quads, const Surface& surface, Ground ground);
/// Draws what is pending into a render target's sheet, and gives that.
gpu::Sheet& settle(Texture& target);
/// The render targets that the quads or their masks show.
std::vector<Texture*> targetsIn(std::span<const Quad> quads);

}  // namespace mq::renderer

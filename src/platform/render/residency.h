#pragma once

#include "platform/render/texture_state.h"

/// Which textures have their pixels on the drawing surface. They come when they are drawn and go when they no longer
/// are, whoever holds them. Small ones share the pages of an atlas, so that they can share a draw call.
namespace mq::residency {

/// Decodes the texture if need be. Not for render targets.
const Placement& place(const TexturePtr& texture);
void endFrame();
void evictAll();

}  // namespace mq::residency

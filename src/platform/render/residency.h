#pragma once

#include <chrono>

#include "platform/render/texture_state.h"

/// Which textures have their pixels on the drawing surface. They come when they are drawn and go when they no longer
/// are, whoever holds them. Small ones share the pages of an atlas, so that they can share a draw call.
namespace mq::residency {

/// Decodes the texture if need be, or waits for the workers that are at it. Not for render targets.
const Placement& place(const TexturePtr& texture);
/// Has the workers ready the pixels of a texture that is soon to be drawn, if it has no place yet. Till then it counts
/// as shown.
void prepareAhead(const TexturePtr& texture);
/// Places textures whose pixels the workers have readied, for about this long.
void placeReady(std::chrono::duration<double> time);
/// In a calm frame, where no scene changes, it may make ready what the next change will need.
void endFrame(bool calm);
void evictAll();

}  // namespace mq::residency

#pragma once

#include <chrono>

#include "platform/render/texture_state.h"

/// Which textures have their pixels on the drawing surface. They come when they are drawn and go when they no longer
/// are, whoever holds them. Small ones share the pages of an atlas, so that they can share a draw call.
namespace mq::residency {

/// Decodes the texture if need be, or waits for the workers that are at it. Not for render targets.
const Placement& place(const TexturePtr& texture);
/// When a texture that is being readied is wanted.
enum class Wanted {
    /// In this frame, which places it.
    Now,
    /// In a few frames: it is placed when it is first drawn, and its pixels are let go if that does not come.
    Soon,
    /// When the scene that is fading in shows. It counts as shown, and is placed by `placeReady`.
    WithNextScene,
};
/// Has the workers ready the pixels of a texture that is soon to be drawn, if it has no place yet.
void prepareAhead(const TexturePtr& texture, Wanted wanted);
/// Places textures of the next scene whose pixels the workers have readied, for about this long.
void placeReady(std::chrono::duration<double> time);
/// In a calm frame, where no scene changes, it may make ready what the next change will need, and the first after a
/// change has the workers give back the memory that the scene before it freed. During a change it makes one sheet of
/// a large picture of the next scene, once what the frame has drawn is under way.
void endFrame(bool calm);
void evictAll();

}  // namespace mq::residency

#pragma once

#include <string>

#include "platform/render/texture.h"

/// The drawing surface. Whoever has a window makes its OpenGL ES 2 context current and calls `useCurrentContext`.
/// Otherwise a surface without a display is opened when something is first drawn.
namespace mq::screen {

void useCurrentContext();
/// Gives up all that lives on the surface; call it before the context goes.
void release();

struct FrameStats {
    int drawCalls = 0;
    double listSeconds = 0;  ///< The time taken to build the draw list.
};

/// Draws the stage, stretched over a surface of this many pixels.
FrameStats drawFrame(int width, int height);
/// Waits until all that was drawn has reached the surface, for those who time it.
void finish();
/// Draws the stage off screen. Empty if no surface can be opened.
Pixels snapshot(int width = 1280, int height = 768);
/// A failure is logged and gives false.
bool savePng(const Pixels& pixels, const std::string& path);

}  // namespace mq::screen

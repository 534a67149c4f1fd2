/*
 * Gives SDL surfaces an owner that frees them, and copies their pixels out as RGBA bytes.
 */
#pragma once

#include <memory>
#include <optional>

#include "platform/render/texture.h"

struct SDL_Surface;

namespace mq {

struct FreeSdlSurface {
    void operator()(SDL_Surface* surface) const;
};
using SdlSurface = std::unique_ptr<SDL_Surface, FreeSdlSurface>;

std::optional<Pixels> pixelsOf(SDL_Surface& surface);

}  // namespace mq

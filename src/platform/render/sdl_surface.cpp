/*
 * Copies an SDL surface into tightly packed RGBA bytes, converting it first if it has another
 * format, and gives nothing if that fails.
 */
#include "platform/render/sdl_surface.h"

#include <SDL.h>

namespace mq {

void FreeSdlSurface::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

std::optional<Pixels> pixelsOf(SDL_Surface& surface) {
    if (surface.format->format != SDL_PIXELFORMAT_RGBA32) {
        const SdlSurface converted(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
        return converted ? pixelsOf(*converted) : std::nullopt;
    }
    Pixels pixels{surface.w, surface.h};
    pixels.rgba.reserve(std::size_t{4} * surface.w * surface.h);
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels);
    // Rows lie `pitch` bytes apart, which may exceed four per pixel, so padding is stepped over.
    for (int y = 0; y < surface.h; ++y, row += surface.pitch) {
        pixels.rgba.insert(pixels.rgba.end(), row, row + 4 * surface.w);
    }
    return pixels;
}

}  // namespace mq

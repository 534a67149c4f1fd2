/*
 * Renders SVG markup to straight-alpha RGBA pixels with librsvg and Cairo, and finds where markup
 * paints by searching such pixels for ink. rasterise wraps the markup in a root element, draws it
 * into the image's own buffer and then undoes Cairo's premultiplication in place. measureInk goes
 * through it twice, first coarsely over a large square and then finely over the box found there.
 */
#include "art/raster.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "art/lettering.h"
#include "core/text.h"

namespace bake {
namespace {

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

[[noreturn]] void throwError(GError* error) {
    const std::string message = error ? error->message : "unknown fault";
    g_clear_error(&error);
    throw std::runtime_error("cannot render: " + message);
}

Handle load(const std::string& document) {
    // The stream reads the caller's bytes without copying them, so `document` has to outlive it;
    // the synchronous load ends before this returns.
    GInputStream* stream = g_memory_input_stream_new_from_data(document.data(), document.size(), nullptr);
    GError* error = nullptr;
    Handle handle(rsvg_handle_new_from_stream_sync(stream, nullptr, RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &error),
                  g_object_unref);
    g_object_unref(stream);
    if (!handle) throwError(error);
    return handle;
}

// Cairo's pixels are premultiplied ARGB words.
void straighten(Image& image) {
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        std::uint32_t word = 0;
        std::memcpy(&word, &image.rgba[i], 4);
        const std::uint32_t alpha = word >> 24;
        if (alpha == 0) continue;
        for (int c = 0; c < 3; ++c) {
            const std::uint32_t channel = word >> (16 - 8 * c) & 0xff;
            // With alpha 128 and a channel of 64, (64 * 255 + 64) / 128 gives 128. Adding half of
            // alpha rounds to the nearest value.
            image.rgba[i + c] = alpha == 255 ? channel : std::min(255u, (channel * 255 + alpha / 2) / alpha);
        }
        image.rgba[i + 3] = alpha;
    }
}

// The ink inside `area`, to the nearest 1 / `resolution` of a unit, and `slack` pixels more on each side.
Rect inkWithin(std::string_view markup, const Rect& area, double resolution, int slack) {
    const int width = static_cast<int>(std::ceil(area.width * resolution));
    const int height = static_cast<int>(std::ceil(area.height * resolution));
    // The view grows to whole pixels so that the scale stays exact: 10.3 units at a resolution of
    // 4 make 42 pixels, which cover 10.5 units.
    const Image image = rasterise(markup, {area.x, area.y, width / resolution, height / resolution}, width, height);
    int left = width;
    int top = height;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (image.pixel(x, y)[3] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    // `right` is one past the last inked column, so 0 means that no pixel had ink.
    if (right == 0) return {};
    return {area.x + (left - slack) / resolution, area.y + (top - slack) / resolution,
            (right - left + 2 * slack) / resolution, (bottom - top + 2 * slack) / resolution};
}

}  // namespace

std::string viewBox(const Rect& rect) {
    return formatNumber(rect.x) + " " + formatNumber(rect.y) + " " + formatNumber(rect.width) + " " +
           formatNumber(rect.height);
}

std::string fitTransform(const Rect& source, const Rect& target) {
    if (source.width == 0) return "scale(1)";
    const double scale = std::min(target.width / source.width, target.height / source.height);
    // For a 10 x 20 source and a 100 x 100 target, both at the origin, the scale is min(10, 5) =
    // 5, x is 50 - 25 = 25 and y is 50 - 50 = 0.
    const double x = target.x + target.width / 2 - scale * (source.x + source.width / 2);
    const double y = target.y + target.height / 2 - scale * (source.y + source.height / 2);
    return "translate(" + formatNumber(x) + " " + formatNumber(y) + ") scale(" + formatNumber(scale) + ")";
}

Image rasterise(std::string_view markup, const Rect& view, int width, int height) {
    const Handle handle =
        load("<svg xmlns='http://www.w3.org/2000/svg' preserveAspectRatio='none' width='" + std::to_string(width) +
             "' height='" + std::to_string(height) + "' viewBox='" + viewBox(view) + "' font-family='" +
             kDefaultFontFamily + "' font-weight='bold'>" + std::string(markup) + "</svg>");

    Image image(width, height);
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(image.rgba.data(), CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_t* cairo = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    GError* error = nullptr;
    const bool rendered = rsvg_handle_render_document(handle.get(), cairo, &viewport, &error);
    cairo_destroy(cairo);
    // The surface borrows the image's buffer, so it is released before the pixels are rewritten.
    cairo_surface_destroy(surface);
    if (!rendered) throwError(error);
    straighten(image);
    return image;
}

Rect measureInk(std::string_view markup) {
    constexpr Rect kWorld{-3072, -3072, 6144, 6144};
    // The square takes 384 x 384 pixels of 16 units each, and the slack widens the box by 32 units
    // a side. Ink outside the square is not seen.
    const Rect rough = inkWithin(markup, kWorld, 1.0 / 16, 2);
    if (rough.width == 0) return {};
    const double side = std::max(rough.width, rough.height);
    // Smaller ink is measured more finely: a side of 100 gets 4 pixels a unit, 300 gets 2 and 1000
    // gets 1.
    return inkWithin(markup, rough, side < 128 ? 4 : side < 320 ? 2 : 1, 0);
}

}  // namespace bake

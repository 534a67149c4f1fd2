/*
 * Encodes RGBA pixels as a PNG in memory and hands the finished bytes to files::replace. Each
 * encoding step runs only while `error` is zero, so the first failure skips the rest and ends in
 * the one warning.
 */
#include <spng.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/core/log.h"
#include "platform/files/files.h"
#include "platform/render/image_file.h"

namespace mq::image_file {
namespace {

using PngBuffer = std::unique_ptr<void, decltype(&std::free)>;

/// Without its alpha, if it has none worth keeping.
std::vector<std::uint8_t> opaque(const Pixels& pixels) {
    std::vector<std::uint8_t> rgb;
    rgb.reserve(pixels.rgba.size() / 4 * 3);
    // The end pointer is exclusive, so bytes 0 to 2 of each pixel are copied and the alpha at byte
    // 3 is left out.
    for (std::size_t i = 0; i < pixels.rgba.size(); i += 4) rgb.insert(rgb.end(), &pixels.rgba[i], &pixels.rgba[i + 3]);
    return rgb;
}

}  // namespace

bool savePng(const Pixels& pixels, bool withAlpha, const std::string& path) {
    const std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> context(spng_ctx_new(SPNG_CTX_ENCODER), &spng_ctx_free);
    spng_ctx* png = context.get();
    spng_ihdr header{
        static_cast<std::uint32_t>(pixels.width), static_cast<std::uint32_t>(pixels.height), 8,
        static_cast<std::uint8_t>(withAlpha ? SPNG_COLOR_TYPE_TRUECOLOR_ALPHA : SPNG_COLOR_TYPE_TRUECOLOR)};
    const std::vector<std::uint8_t> rgb = withAlpha ? std::vector<std::uint8_t>() : opaque(pixels);
    const std::vector<std::uint8_t>& data = withAlpha ? pixels.rgba : rgb;
    int error = png ? 0 : SPNG_EMEM;
    // A 2 by 3 picture must hold 24 bytes. The multiplication starts as std::size_t so that it
    // isn't done in int.
    if (!error && (pixels.rgba.empty() || pixels.rgba.size() != std::size_t{4} * pixels.width * pixels.height))
        error = SPNG_EBUFSIZ;
    if (!error) error = spng_set_option(png, SPNG_ENCODE_TO_BUFFER, 1);
    if (!error) error = spng_set_ihdr(png, &header);
    // SPNG_FMT_PNG takes the data as laid out by the header, so its colour type must match the
    // buffer chosen above.
    if (!error) error = spng_encode_image(png, data.data(), data.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
    std::size_t size = 0;
    // The caller owns this buffer and must release it with free.
    const PngBuffer bytes(error ? nullptr : spng_get_png_buffer(png, &size, &error), &std::free);
    if (bytes) return files::replace(path, std::string(static_cast<const char*>(bytes.get()), size));
    logging::warn("cannot make a picture for " + path);
    return false;
}

}  // namespace mq::image_file

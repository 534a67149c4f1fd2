/*
 * Holds the pixel operations behind image output: allocating, pasting one image into another, and
 * encoding to PNG or JPEG in memory. PNG keeps the alpha channel, whereas JPEG has none and gets
 * each pixel blended with white first.
 */
#include "art/image.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

// After <cstdio>, which it needs and does not include.
#include <jpeglib.h>

namespace bake {

// The size_t factor comes first so that the whole product is computed in that wider type. The
// vector fills with zeros, which is transparent black.
Image::Image(int width, int height) : width(width), height(height), rgba(std::size_t{4} * width * height) {}

void Image::paste(const Image& source, int x, int y) {
    if (x < 0 || y < 0 || x + source.width > width || y + source.height > height) {
        throw std::out_of_range("an image is pasted over the edge of another");
    }
    // Copies whole rows, alpha included, without blending.
    for (int row = 0; row < source.height; ++row)
        std::copy_n(source.pixel(0, row), source.width * 4, pixel(x, y + row));
}

Bytes encodePng(const Image& image) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = image.width;
    png.height = image.height;
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;

    // An upper bound for the encoded size. The write call replaces it with the real size, to which
    // the buffer is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    Bytes bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.rgba.data(), 0, nullptr)) {
        throw std::runtime_error(png.message);
    }
    bytes.resize(size);
    return bytes;
}

Bytes encodeJpeg(const Image& image) {
    constexpr int kQuality = 92;
    jpeg_error_mgr errors;
    jpeg_compress_struct jpeg{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &buffer, &size);

    jpeg.image_width = image.width;
    jpeg.image_height = image.height;
    jpeg.input_components = 3;
    jpeg.in_color_space = JCS_RGB;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, kQuality, TRUE);
    // Colour at full resolution: halving it frays the outlines of flat art.
    jpeg.comp_info[0].h_samp_factor = jpeg.comp_info[0].v_samp_factor = 1;

    jpeg_start_compress(&jpeg, TRUE);
    std::vector<JSAMPLE> line(image.width * 3);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* pixel = image.pixel(x, y);
            // Blends with white in integers: a channel of 0 at alpha 128 gives 255 - 255 * 128 /
            // 255 = 127, and alpha 0 gives 255.
            for (int c = 0; c < 3; ++c) line[x * 3 + c] = 255 - (255 - pixel[c]) * pixel[3] / 255;
        }
        JSAMPROW row = line.data();
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);

    // The library allocated the buffer with malloc and leaves it to the caller, so it is copied
    // before being freed.
    Bytes bytes(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return bytes;
}

}  // namespace bake

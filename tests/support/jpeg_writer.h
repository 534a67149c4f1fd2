#pragma once

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

// After <cstdio>, which it needs and does not include.
#include <jpeglib.h>

namespace mq::test {

/// A JPEG file of rows of `components` samples in `space`, top row first, encoded with libjpeg's defaults as
/// `configure` changes them. libjpeg ends the program with its message if it cannot.
inline std::string writeJpeg(int width, int height, int components, J_COLOR_SPACE space,
                             const std::vector<JSAMPLE>& samples,
                             const std::function<void(jpeg_compress_struct&)>& configure) {
    jpeg_error_mgr errors{};
    jpeg_compress_struct jpeg{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &buffer, &size);
    jpeg.image_width = static_cast<JDIMENSION>(width);
    jpeg.image_height = static_cast<JDIMENSION>(height);
    jpeg.input_components = components;
    jpeg.in_color_space = space;
    jpeg_set_defaults(&jpeg);
    configure(jpeg);
    jpeg_start_compress(&jpeg, TRUE);
    const std::size_t rowSize = std::size_t{1} * components * width;
    while (jpeg.next_scanline < jpeg.image_height) {
        // libjpeg only reads the rows that it is given.
        auto* row = const_cast<JSAMPLE*>(&samples[rowSize * jpeg.next_scanline]);
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return bytes;
}

}  // namespace mq::test

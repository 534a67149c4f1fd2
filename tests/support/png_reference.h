#pragma once

#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/texture.h"

namespace mq::test {

/// libpng's reading of a file, as the game's decoder gives it: 8-bit RGBA with its transparent colour made
/// transparent, 16-bit samples cut to their high byte, and no gamma applied. It refuses a side longer than
/// `longestSide`, and a pixel whose index is past the palette.
class PngReference {
public:
    explicit PngReference(const std::string& bytes, std::uint32_t longestSide = PNG_USER_WIDTH_MAX)
        : bytes_(bytes), longestSide_(longestSide) {}

    std::optional<Pixels> decode() {
        png_structp png = png_create_read_struct_2(PNG_LIBPNG_VER_STRING, this, fail, warn, nullptr, allocate, release);
        png_infop info = png ? png_create_info_struct(png) : nullptr;
        const bool done = info && read(png, info);
        png_destroy_read_struct(&png, &info, nullptr);
        if (!done) return std::nullopt;
        return std::move(pixels_);
    }
    const std::string& failure() const { return failure_; }

    struct Warning {
        /// The type of the chunk that libpng was reading, such as "tRNS".
        std::string chunk;
        std::string message;
    };
    /// What libpng went on after, the errors that it may pass over among them.
    const std::vector<Warning>& warnings() const { return warnings_; }

private:
    /// libpng takes memory for a note before it reads it, also for one that claims to run far past the end of the
    /// file, and says that it is too large but takes it all the same. It is given no more than the game's decoder
    /// keeps of notes, which is more than the rows and buffers of any picture that the game shows need.
    static png_voidp allocate(png_structp, png_alloc_size_t size) {
        return size > png_alloc_size_t{8} << 20 ? nullptr : std::malloc(size);
    }
    static void release(png_structp, png_voidp block) { std::free(block); }

    static PngReference& of(png_structp png) { return *static_cast<PngReference*>(png_get_error_ptr(png)); }

    [[noreturn]] static void fail(png_structp png, png_const_charp message) {
        of(png).failure_ = message;
        png_longjmp(png, 1);
    }
    static void warn(png_structp png, png_const_charp message) {
        const png_uint_32 type = png_get_io_chunk_type(png);
        std::string chunk(4, '\0');
        for (int i = 0; i < 4; ++i) chunk[i] = static_cast<char>(type >> (24 - 8 * i));
        of(png).warnings_.push_back({chunk, message});
    }

    /// libpng reports an error by a long jump, so all that has a destructor lives in the object.
    bool read(png_structp png, png_infop info) {
        if (setjmp(png_jmpbuf(png))) return false;
        png_set_benign_errors(png, 1);
        png_set_user_limits(png, longestSide_, longestSide_);
        png_set_read_fn(png, this, [](png_structp self, png_bytep out, png_size_t count) {
            auto& reference = *static_cast<PngReference*>(png_get_io_ptr(self));
            if (reference.bytes_.size() - reference.at_ < count) png_error(self, "the file is cut short");
            std::copy_n(reference.bytes_.data() + reference.at_, count, out);
            reference.at_ += count;
        });
        png_read_info(png, info);
        // libpng does not look for an index past the palette as it reads, so it gives the indexes, one a byte, and
        // they are looked up here.
        const bool indexed = png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE;
        if (indexed) {
            png_set_packing(png);
        } else {
            // Small greys to 8 bits, and the transparent colour to alpha.
            png_set_expand(png);
            png_set_strip_16(png);
            png_set_gray_to_rgb(png);
            png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
        }
        png_set_interlace_handling(png);
        png_read_update_info(png, info);
        pixels_.width = static_cast<int>(png_get_image_width(png, info));
        pixels_.height = static_cast<int>(png_get_image_height(png, info));
        pixels_.rgba.resize(std::size_t{4} * pixels_.width * pixels_.height);
        std::uint8_t* samples = pixels_.rgba.data();
        if (indexed) {
            indexes_.resize(std::size_t{1} * pixels_.width * pixels_.height);
            samples = indexes_.data();
        }
        rows_.resize(pixels_.height);
        for (int y = 0; y < pixels_.height; ++y) rows_[y] = samples + png_get_rowbytes(png, info) * y;
        png_read_image(png, rows_.data());
        // Given no info, libpng would pass over the chunks after the image data unchecked.
        png_read_end(png, info);
        if (indexed) lookUp(png, info);
        return true;
    }

    void lookUp(png_structp png, png_infop info) {
        png_colorp palette = nullptr;
        int colours = 0;
        png_get_PLTE(png, info, &palette, &colours);
        png_bytep alphas = nullptr;
        int transparent = 0;
        png_get_tRNS(png, info, &alphas, &transparent, nullptr);
        for (std::size_t i = 0; i < indexes_.size(); ++i) {
            const int index = indexes_[i];
            if (index >= colours) png_error(png, "a pixel's index is past the palette");
            const png_color& colour = palette[index];
            std::uint8_t* pixel = &pixels_.rgba[4 * i];
            pixel[0] = colour.red;
            pixel[1] = colour.green;
            pixel[2] = colour.blue;
            pixel[3] = index < transparent ? alphas[index] : 0xff;
        }
    }

    const std::string& bytes_;
    std::uint32_t longestSide_;
    std::size_t at_ = 0;
    Pixels pixels_;
    std::vector<std::uint8_t> indexes_;
    std::vector<png_bytep> rows_;
    std::string failure_;
    std::vector<Warning> warnings_;
};

}  // namespace mq::test

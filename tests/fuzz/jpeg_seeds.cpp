// jpeg_seeds FOLDER PICTURE... writes small JPEGs cut from each picture into the folder, in each of the ways that an
// encoder may write one, for the fuzzer to start from: the pack's backdrops are far larger than a fuzzer can use.

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "platform/files/files.h"
#include "platform/render/image_file.h"
#include "support/jpeg_writer.h"

namespace {

constexpr int kSide = 40;

struct Form {
    const char* name;
    void (*set)(jpeg_compress_struct&);
};

const Form kForms[] = {
    {"baseline", [](jpeg_compress_struct&) {}},
    {"full-colour",
     [](jpeg_compress_struct& jpeg) { jpeg.comp_info[0].h_samp_factor = jpeg.comp_info[0].v_samp_factor = 1; }},
    {"grey", [](jpeg_compress_struct& jpeg) { jpeg_set_colorspace(&jpeg, JCS_GRAYSCALE); }},
    {"progressive", [](jpeg_compress_struct& jpeg) { jpeg_simple_progression(&jpeg); }},
    {"optimised", [](jpeg_compress_struct& jpeg) { jpeg.optimize_coding = TRUE; }},
    {"restarts", [](jpeg_compress_struct& jpeg) { jpeg.restart_in_rows = 1; }},
    {"arithmetic", [](jpeg_compress_struct& jpeg) { jpeg.arith_code = TRUE; }},
};

/// The middle of the picture, as RGB.
std::vector<JSAMPLE> middleOf(const mq::Pixels& pixels) {
    const int left = std::max(0, (pixels.width - kSide) / 2), top = std::max(0, (pixels.height - kSide) / 2);
    std::vector<JSAMPLE> rgb;
    for (int y = top; y < top + kSide; ++y) {
        for (int x = left; x < left + kSide; ++x) {
            const std::size_t at = 4 * (static_cast<std::size_t>(std::min(y, pixels.height - 1)) * pixels.width +
                                        std::min(x, pixels.width - 1));
            rgb.insert(rgb.end(), &pixels.rgba[at], &pixels.rgba[at + 3]);
        }
    }
    return rgb;
}

}  // namespace

int main(int count, char** arguments) {
    if (count < 3) {
        std::cerr << "usage: jpeg_seeds FOLDER PICTURE...\n";
        return 2;
    }
    const std::string folder = arguments[1];
    for (int i = 2; i < count; ++i) {
        std::string failure;
        const auto pixels = mq::image_file::decode(mq::files::read(arguments[i]).value_or(""), failure);
        if (!pixels) {
            std::cerr << arguments[i] << ": " << failure << '\n';
            return 1;
        }
        std::vector<JSAMPLE> rgb = middleOf(*pixels);
        const std::string stem = std::filesystem::path(arguments[i]).stem();
        for (const Form& form : kForms) {
            if (!mq::files::replace(folder + '/' + stem + '-' + form.name + ".jpg",
                                    mq::test::writeJpeg(kSide, kSide, 3, JCS_RGB, rgb, form.set)))
                return 1;
        }
    }
    return 0;
}

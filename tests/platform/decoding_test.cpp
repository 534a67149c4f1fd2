// What the workers make of a picture before it reaches a sheet: the box that shows, with its edges repeated, in
// premultiplied colour.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/render/decoding.h"

namespace mq {
namespace {

// The right and bottom edges are exclusive: left 4 and right 5 is one column.
struct Shown {
    const char* what;
    int width;
    int height;
    /// What is not transparent, in pixels from the top-left corner.
    int left;
    int top;
    int right;
    int bottom;
};

/// Colours that differ from pixel to pixel and every alpha, the transparent ones outside what shows.
std::uint8_t channel(int x, int y, int which) {
    // The factor 85 sets the three channels a third of the range apart, so swapped channels show
    // up. For x 5, y 4 and channel 1 the sum is 314, which wraps to 58.
    return static_cast<std::uint8_t>((x * 37 + y * 11 + which * 85) % 256);
}

/// With room, as the decoders make it, for the edges that the cut repeats.
Pixels picture(const Shown& shown, bool room) {
    Pixels pixels{shown.width, shown.height};
    // Reserving before the resize leaves spare capacity for a border of one pixel all round, while
    // the size stays that of the picture. The resize zeroes the bytes, so whatever the loops skip
    // is transparent.
    if (room) pixels.rgba.reserve(std::size_t{4} * (shown.width + 2) * (shown.height + 2));
    pixels.rgba.resize(std::size_t{4} * shown.width * shown.height);
    for (int y = shown.top; y < shown.bottom; ++y) {
        for (int x = shown.left; x < shown.right; ++x) {
            std::uint8_t* pixel = &pixels.rgba[std::size_t{4} * (y * shown.width + x)];
            for (int i = 0; i < 3; ++i) pixel[i] = channel(x, y, i);
            // Alpha is at least 1, since a 0 at the rim, as the sum gives for x 0 and y 0, would
            // make what shows smaller than the case says.
            pixel[3] = static_cast<std::uint8_t>(std::max(1, (x * 29 + y * 53) % 256));
        }
    }
    return pixels;
}

TEST(Readying, TheCutRepeatsTheEdgesOfWhatShowsWhereverItLiesInPremultipliedColour) {
    const Shown cases[] = {
        {"inside, with room all round", 40, 30, 5, 4, 30, 25},
        {"from the first row", 40, 30, 5, 0, 30, 25},
        {"from the first column", 40, 30, 0, 4, 30, 25},
        {"to the last row and column", 40, 30, 5, 4, 40, 30},
        {"with a pixel of room all round", 40, 30, 2, 2, 38, 28},
        {"with a pixel of room but below", 40, 30, 2, 2, 38, 30},
        {"all but the outermost pixels", 40, 30, 1, 1, 39, 29},
        {"one row short of all", 40, 30, 0, 1, 40, 30},
        {"every pixel", 40, 30, 0, 0, 40, 30},
        {"every column of a band of rows", 40, 30, 0, 2, 40, 20},
        {"a small part", 40, 30, 20, 12, 26, 15},
        {"a single pixel", 9, 9, 4, 4, 5, 5},
        {"a picture one pixel high", 40, 1, 0, 0, 40, 1},
        {"a narrow column", 3, 50, 1, 2, 2, 48},
        {"every colour by every alpha", 256, 256, 0, 0, 256, 256},
    };
    for (const bool room : {false, true}) {
        for (const Shown& shown : cases) {
            SCOPED_TRACE(std::string(shown.what) + (room ? ", with room for the edges" : ""));
            Pixels pixels = picture(shown, room);
            // Here column gives colour and row gives alpha, so that all 256 values of each meet.
            // Row 0 becomes transparent, but the expected box still starts there, because it takes
            // in one transparent pixel beside row 1.
            if (shown.width == 256) {
                for (int y = 0; y < 256; ++y) {
                    for (int x = 0; x < 256; ++x) {
                        std::uint8_t* pixel = &pixels.rgba[std::size_t{4} * (y * 256 + x)];
                        pixel[0] = pixel[1] = static_cast<std::uint8_t>(x);
                        pixel[2] = static_cast<std::uint8_t>(255 - x);
                        pixel[3] = static_cast<std::uint8_t>(y);
                    }
                }
            }
            // The decoder passed to prepare moves the pixels away, so the comparison needs a copy
            // made first.
            const Pixels original = pixels;
            std::optional<Size> told;
            int tellings = 0;
            std::string failure;
            const auto prepared =
                decoding::prepare([&](std::string&) { return std::optional(std::move(pixels)); }, failure,
                                  [&](Size size) {
                                      told = size;
                                      ++tellings;
                                  });
            ASSERT_TRUE(prepared);
            const Rect& box = prepared->coverage.box;
            // The transparent pixel into which the edges blur, where there is one.
            EXPECT_EQ(box.left(), std::max(0, shown.left - 1));
            // Rows count from the top here, so the box's bottom() is its first row and top() the
            // end of its last. The first case shows columns 5 to 30 and rows 4 to 25, which gives
            // a box of 4 to 31 by 3 to 26.
            EXPECT_EQ(box.bottom(), std::max(0, shown.top - 1));
            EXPECT_EQ(box.right(), std::min(shown.width, shown.right + 1));
            EXPECT_EQ(box.top(), std::min(shown.height, shown.bottom + 1));

            const Pixels& cut = prepared->cut;
            // One repeated pixel on each side adds 2: the box of 27 by 23 in the first case
            // becomes a cut of 29 by 25.
            ASSERT_EQ(cut.width, static_cast<int>(box.size.width) + 2);
            ASSERT_EQ(cut.height, static_cast<int>(box.size.height) + 2);
            ASSERT_EQ(cut.rgba.size(), std::size_t{4} * cut.width * cut.height);
            EXPECT_EQ(tellings, 1);
            // The size is told once, and it includes the repeated edges.
            EXPECT_EQ(told, (Size{static_cast<float>(cut.width), static_cast<float>(cut.height)}));

            // Mismatches are counted and checked once, since the largest case alone compares over
            // 260000 bytes.
            int wrong = 0;
            for (int y = 0; y < cut.height; ++y) {
                for (int x = 0; x < cut.width; ++x) {
                    // The clamp maps the border onto its neighbour. In a cut 29 wide, x 0 and 1
                    // both read the box's column 0, and x 27 and 28 both read column 26.
                    const int fromX = static_cast<int>(box.left()) + std::clamp(x - 1, 0, cut.width - 3);
                    const int fromY = static_cast<int>(box.bottom()) + std::clamp(y - 1, 0, cut.height - 3);
                    const std::uint8_t* from = &original.rgba[std::size_t{4} * (fromY * original.width + fromX)];
                    const std::uint8_t* to = &cut.rgba[std::size_t{4} * (y * cut.width + x)];
                    const int alpha = from[3];
                    // Adding 127 rounds to the nearest value: 201 at alpha 128 is 100.9 and must
                    // give 101, where plain division would give 100.
                    for (int i = 0; i < 3; ++i) wrong += to[i] != (from[i] * alpha + 127) / 255;
                    wrong += to[3] != alpha;
                }
            }
            EXPECT_EQ(wrong, 0);
        }
    }
}

}  // namespace
}  // namespace mq

/*
 * Shrinks a box of the screen to a coarse picture and either stores it as the reference or
 * compares it, square by square, with the one stored before. The answer is text: empty for a match
 * or a stored reference, otherwise the reason, for which where() turns the squares that differ
 * back into canvas coordinates.
 */
#include "support/reference_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "platform/files/files.h"
#include "platform/render/image_file.h"
#include "platform/render/screen.h"

namespace mq::test {
namespace {

// The stored references depend on this and on kStep, so a change of either calls for making them
// again.
constexpr int kCell = 4;
/// Each colour is kept in steps of this size, which makes the pictures far smaller to keep.
constexpr int kStep = 16;
/// Of 255, in any one of red, green and blue.
constexpr int kColourTolerance = 40;
/// Squares that may differ by more, for a sparkle that catches the light a step sooner.
constexpr int kStrayCells = 2;

/// The screen within the box, each square of pixels made one pixel of its mean colour.
Pixels shrunk(const Pixels& screen, Rect box) {
    const float perUnit = static_cast<float>(screen.width) / kCanvas.width;
    const int left = static_cast<int>(std::lround(box.left() * perUnit / kCell));
    // Canvas heights grow upwards and screen rows downwards. At one pixel per unit, a box whose
    // top is 40 units below the canvas's top starts at row 10.
    const int top = static_cast<int>(std::lround((kCanvas.height - box.top()) * perUnit / kCell));
    Pixels small{static_cast<int>(box.size.width * perUnit / kCell),
                 static_cast<int>(box.size.height * perUnit / kCell)};
    small.rgba.resize(4 * small.width * small.height);
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            int sums[3] = {};
            for (int dy = 0; dy < kCell; ++dy) {
                for (int dx = 0; dx < kCell; ++dx) {
                    // A box that reaches past the screen repeats the edge pixels instead of
                    // reading outside the snapshot.
                    const int sx = std::clamp((left + x) * kCell + dx, 0, screen.width - 1);
                    const int sy = std::clamp((top + y) * kCell + dy, 0, screen.height - 1);
                    for (int channel = 0; channel < 3; ++channel)
                        sums[channel] += screen.rgba[4 * (sy * screen.width + sx) + channel];
                }
            }
            std::uint8_t* pixel = &small.rgba[4 * (y * small.width + x)];
            // A mean of 100 falls to 96 and is stored as 104, the middle of its step. Stored
            // values thus differ by multiples of 16, so two steps apart (32) pass kColourTolerance
            // and three (48) do not.
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = sums[channel] / (kCell * kCell) / kStep * kStep + kStep / 2;
            pixel[3] = 255;
        }
    }
    return small;
}

// The right and bottom squares are inclusive, hence the + 1 for their far edges. For a box that
// starts at 100, is 200 wide and has 50 squares across, squares 3 to 5 read as 112 to 124.
std::string where(int left, int top, int right, int bottom, const Pixels& small, Rect box) {
    const auto x = [&](int cell) {
        return std::to_string(std::lround(box.left() + box.size.width * cell / small.width));
    };
    const auto y = [&](int cell) {
        return std::to_string(std::lround(box.top() - box.size.height * cell / small.height));
    };
    return "from (" + x(left) + ", " + y(bottom + 1) + ") to (" + x(right + 1) + ", " + y(top) + ") of the canvas";
}

}  // namespace

std::string differenceFromReference(const std::string& name, Rect box) {
    const Pixels shot = screen::snapshot();
    if (shot.rgba.empty()) return "nothing can be drawn";
    const Pixels now = shrunk(shot, box);
    const std::string reference = std::string(MARQUELLE_REFERENCES) + "/" + name + ".png";
    // Any value turns this on, even 0, and nothing is compared then.
    if (std::getenv("MARQUELLE_UPDATE_REFERENCES")) {
        std::filesystem::create_directories(MARQUELLE_REFERENCES);
        return image_file::savePng(now, false, reference) ? "" : "cannot write " + reference;
    }

    const std::string saved = std::string(MARQUELLE_BUILD) + "/screenshots/" + name + "-now.png";
    std::filesystem::create_directories(std::filesystem::path(saved).parent_path());
    const auto then = image_file::decode(files::read(reference).value_or(""));
    if (!then) {
        image_file::savePng(now, false, saved);
        return "there is no reference " + reference + "; MARQUELLE_UPDATE_REFERENCES=1 makes it";
    }
    // The loop below uses one offset for both pictures, so their sizes must agree.
    if (then->width != now.width || then->height != now.height)
        return "the reference " + reference + " has another size";

    int differing = 0;
    // The bounds start inside out, so that the first square that differs sets all four.
    int left = now.width, right = -1, top = now.height, bottom = -1;
    for (int y = 0; y < now.height; ++y) {
        for (int x = 0; x < now.width; ++x) {
            const std::size_t at = 4 * (y * now.width + x);
            int most = 0;
            for (int channel = 0; channel < 3; ++channel)
                most = std::max(most, std::abs(now.rgba[at + channel] - then->rgba[at + channel]));
            if (most <= kColourTolerance) continue;
            ++differing;
            left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    if (differing <= kStrayCells) return "";
    image_file::savePng(now, false, saved);
    return std::to_string(differing) + " squares of " + name + " differ, " + where(left, top, right, bottom, now, box) +
           "; see " + saved + " and " + reference;
}

}  // namespace mq::test

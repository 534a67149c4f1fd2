/*
 * Finds where a picture's alpha is above zero, so that the rest can be left undrawn. One box goes
 * around all of it; unless the picture is opaque or the box small, the box is cut into bands of 32
 * rows, and each band into pieces wherever its columns show. The pieces are kept only if they
 * leave out at least 8000 pixels of the box.
 */
#include "platform/render/coverage.h"

#include <algorithm>

namespace mq {
namespace {

constexpr int kBandHeight = 32;
/// A narrower gap between two pieces costs less to draw than to skip.
constexpr int kLeastGap = 48;
constexpr float kLeastSavedPixels = 8000;

Rect between(Point low, Point high) { return {low, {high.x - low.x, high.y - low.y}}; }

const std::uint8_t* alphaRow(const Pixels& pixels, int y) {
    return &pixels.rgba[std::size_t{4} * pixels.width * y + 3];
}

Rect boxOf(const Pixels& pixels) {
    Rect box;
    for (int y = 0; y < pixels.height; ++y) {
        const std::uint8_t* alpha = alphaRow(pixels, y);
        int left = 0;
        int right = pixels.width;
        while (left < right && alpha[4 * left] == 0) ++left;
        while (left < right && alpha[4 * (right - 1)] == 0) --right;
        // The right end is already one past the last pixel, while y is the row itself: a lone
        // pixel at (5, 5) gives a box from 4 to 7 both ways.
        if (left < right) box = span(box, between({left - 1, y - 1}, {right + 1, y + 2}));
    }
    return overlap(box, between({}, {pixels.width, pixels.height}));
}

bool isOpaque(const Pixels& pixels) {
    for (std::size_t i = 3; i < pixels.rgba.size(); i += 4) {
        if (pixels.rgba[i] != 255) return false;
    }
    return true;
}

void addPiecesOfBand(const Pixels& pixels, int top, const Rect& box, std::vector<Rect>& pieces) {
    std::vector<std::uint8_t> shows(pixels.width);
    // The rows just outside the band count too, since their edges blur into it.
    for (int y = std::max(top - 1, 0); y < std::min(top + kBandHeight + 1, pixels.height); ++y) {
        const std::uint8_t* alpha = alphaRow(pixels, y);
        for (int x = 0; x < pixels.width; ++x) shows[x] |= alpha[4 * x];
    }
    for (int x = 0; x < pixels.width; ++x) {
        if (!shows[x]) continue;
        const int first = x;
        int last = x;
        // Columns 10 and 57 share a piece; 10 and 58 do not, and those pieces end at 12 and start
        // at 57, so their margins stay apart.
        for (; x < pixels.width && x - last < kLeastGap; ++x) {
            if (shows[x]) last = x;
        }
        pieces.push_back(overlap(box, between({first - 1, top}, {last + 2, top + kBandHeight})));
        x = last;
    }
}

}  // namespace

Coverage coverageOf(const Pixels& pixels) {
    Coverage coverage{.box = boxOf(pixels), .opaque = isOpaque(pixels)};
    const Rect& box = coverage.box;
    float saved = box.size.width * box.size.height;
    if (coverage.opaque || saved < kLeastSavedPixels) return coverage;

    for (int top = static_cast<int>(box.bottom()); top < static_cast<int>(box.top()); top += kBandHeight) {
        addPiecesOfBand(pixels, top, box, coverage.pieces);
    }
    for (const Rect& piece : coverage.pieces) saved -= piece.size.width * piece.size.height;
    if (saved < kLeastSavedPixels) coverage.pieces.clear();
    return coverage;
}

Rect overlap(const Rect& a, const Rect& b) {
    return between({std::max(a.left(), b.left()), std::max(a.bottom(), b.bottom())},
                   {std::min(a.right(), b.right()), std::min(a.top(), b.top())});
}

Rect span(const Rect& a, const Rect& b) {
    // Otherwise an empty box's origin would stretch the result.
    if (a.empty() || b.empty()) return a.empty() ? b : a;
    return between({std::min(a.left(), b.left()), std::min(a.bottom(), b.bottom())},
                   {std::max(a.right(), b.right()), std::max(a.top(), b.top())});
}

}  // namespace mq

/*
 * Collects rendered drawings and packs them into one page with a JSON description of its regions.
 * `add` renders a drawing once per fingerprint and returns the region's name and the area it
 * shows, in the drawing's units. `pack` comes after the last `add`: it arranges the collected
 * images, and names each region by its index, as `add` did.
 */
#include "skeleton/atlas.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace bake {
namespace {

constexpr int kLargestPage = 4096;
// Clear pixels inside each region give it a soft edge when it is turned, and those between regions keep neighbours out.
constexpr int kMargin = 2;
// Applied between neighbours in a row and between rows, but not along the page's edge.
constexpr int kGap = 2;

struct Layout {
    int width = 0;
    int height = 0;
    // In the order of the images, not in that of their placing.
    std::vector<std::pair<int, int>> corners;
};

// Tallest first, in rows.
Layout shelve(const std::vector<Image>& images, int width) {
    std::vector<std::size_t> order(images.size());
    std::iota(order.begin(), order.end(), 0);
    // A stable sort keeps images of equal height in their given order, so the same input gives the
    // same page.
    std::ranges::stable_sort(order, std::greater{}, [&](std::size_t index) { return images[index].height; });

    // Starting at 1 x 1 gives a valid page even when there are no images.
    Layout layout{1, 1, std::vector<std::pair<int, int>>(images.size())};
    int x = 0, y = 0;
    for (const std::size_t index : order) {
        const Image& image = images[index];
        // An image wider than the page stays at the start of its row, and `squarest` then refuses
        // the layout for its width.
        if (x > 0 && x + image.width > width) {
            x = 0;
            y = layout.height + kGap;
        }
        layout.corners[index] = {x, y};
        layout.width = std::max(layout.width, x + image.width);
        layout.height = std::max(layout.height, y + image.height);
        x += image.width + kGap;
    }
    return layout;
}

// Tries square bounds in steps of 128 and takes the first that holds everything. Two images of 100
// x 100 need a height of 202 at width 128, which is too much, but at 256 they lie side by side in
// 202 x 100.
Layout squarest(const std::vector<Image>& images) {
    for (int width = 128; width <= kLargestPage; width += 128) {
        Layout layout = shelve(images, width);
        if (layout.width <= width && layout.height <= width) return layout;
    }
    throw std::runtime_error("the pictures do not fit on a page: lower 'resolution'");
}

}  // namespace

std::optional<Atlas::Placed> Atlas::add(const Drawing& drawing) {
    const auto [entry, isNew] = placed_.try_emplace(drawing.fingerprint().value());
    // A drawing without ink is remembered as well, as an empty result, and is not measured again.
    if (isNew) entry->second = render(drawing);
    return entry->second;
}

std::optional<Atlas::Placed> Atlas::render(const Drawing& drawing) {
    const Rect ink = drawing.inkBox();
    if (ink.width <= 0 || ink.height <= 0) return std::nullopt;

    // The edges are widened to whole pixels before the margin is added. At 2 pixels per unit, ink
    // from 1.3 to 4.3 covers 2.6 to 8.6, which grows to 2 to 9 and with margins to 0 to 11.
    const double left = std::floor(ink.x * pixelsPerUnit_) - kMargin,
                 top = std::floor(ink.y * pixelsPerUnit_) - kMargin;
    const double width = std::ceil((ink.x + ink.width) * pixelsPerUnit_) + kMargin - left;
    const double height = std::ceil((ink.y + ink.height) * pixelsPerUnit_) + kMargin - top;
    if (std::max(width, height) > kLargestPage) throw std::runtime_error("a picture is larger than a page");
    // Back in drawing units, the view matches the whole pixels exactly: those 11 pixels are 5.5
    // units, so the picture is not stretched.
    const Rect view{left / pixelsPerUnit_, top / pixelsPerUnit_, width / pixelsPerUnit_, height / pixelsPerUnit_};
    Image image = drawing.render(view, static_cast<int>(width), static_cast<int>(height));

    // Different drawings may give the same pixels and then share a region. Equal width and equal
    // bytes imply equal height.
    const auto same = std::ranges::find_if(
        images_, [&](const Image& other) { return other.width == image.width && other.rgba == image.rgba; });
    // For a new image, `same` is the end, so its index is the one that push_back is about to fill.
    // It has to be read first, because push_back may invalidate the iterator.
    const Placed placed{std::to_string(same - images_.begin()), view};
    if (same == images_.end()) images_.push_back(std::move(image));
    return placed;
}

Atlas::Files Atlas::pack(const std::string& pageName) const {
    const Layout layout = squarest(images_);
    Image page(layout.width, layout.height);
    Value regions = Value::object();
    for (std::size_t index = 0; index < images_.size(); ++index) {
        const auto [x, y] = layout.corners[index];
        page.paste(images_[index], x, y);
        regions[std::to_string(index)] = {x, y, images_[index].width, images_[index].height};
    }
    const Value atlas{{"pages", Value::array({Value{{"image", pageName}, {"regions", regions}}})}};
    return {atlas.dump(), encodePng(page)};
}

}  // namespace bake

/*
 * Plans and renders the pictures that rows describe. Planning checks the keys, picks an encoder
 * per file name and builds the Picture, which settles view, size and background; the returned job
 * then renders once and encodes that image for each name. When no view is known, rendering
 * measures the ink and centres it within the margin.
 */
#include "art/picture.h"

#include <algorithm>
#include <cmath>

#include "art/palette.h"
#include "art/raster.h"

namespace bake {
namespace {

// Every OpenGL ES 2 device that matters takes a texture of this size.
constexpr double kMaxSide = 4096;
constexpr double kDefaultMargin = 2;

// Blends the colour in beneath each pixel. Channels are not premultiplied, so both are weighted by
// their share and divided by the total: black at alpha 128 over opaque white gives 127 at alpha
// 255.
void underlay(Image& image, const Colour& colour) {
    const double below[] = {colour.red * 255, colour.green * 255, colour.blue * 255};
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        std::uint8_t* pixel = &image.rgba[i];
        const double own = pixel[3] / 255.0;
        const double shining = colour.alpha * (1 - own);
        // Nothing shows through. Skipping also avoids 0 / 0 where both the pixel and the colour
        // are fully transparent.
        if (shining == 0) continue;
        for (int c = 0; c < 3; ++c) pixel[c] = std::lround((pixel[c] * own + below[c] * shining) / (own + shining));
        pixel[3] = std::lround((own + shining) * 255);
    }
}

auto encoderFor(const std::string& name, const Row& row) {
    const std::string extension = std::filesystem::path(name).extension();
    if (extension == ".png" || extension == ".PNG") return encodePng;
    if (extension == ".jpg" || extension == ".JPG" || extension == ".jpeg") return encodeJpeg;
    row.fail("\"" + name + "\" should end in .png or .jpg");
}

Job planPicture(const Row& row) {
    row.allowOnly({"name", "draw", "size", "zoom", "view", "margin", "palette", "background"});
    const std::vector<std::string> names = row.texts("name");
    if (names.empty()) row.fail("'name' is missing");
    std::vector<Bytes (*)(const Image&)> encoders;
    for (const std::string& name : names) encoders.push_back(encoderFor(name, row));

    Picture picture(row);
    // Taken before the picture is moved into the job.
    const Fingerprint fingerprint = picture.fingerprint();
    return {names, fingerprint, [picture = std::move(picture), encoders] {
                const Image image = picture.render();
                std::vector<Bytes> files;
                // Files come out in the order of `names`.
                for (const auto encode : encoders) files.push_back(encode(image));
                return files;
            }};
}

}  // namespace

Picture::Picture(const Row& row) : drawing_(row), margin_(row.number("margin", kDefaultMargin)) {
    if (!row.has("view")) {
        // May still be empty, as may `view_` after "fit"; an empty view means fitting to the ink
        // when rendering.
        view_ = drawing_.defaultView();
    } else if (row.value("view") != "fit") {
        view_ = readRect(row, "view");
        if (view_->width == 0 || view_->height == 0) row.fail("'view' is empty");
    }

    std::vector<double> size = row.numbers("size");
    if (size.empty() && !view_) row.fail("'size' is missing");
    // A view of 100 by 50 at zoom 2 gives 200 by 100 pixels. An explicit `size` takes precedence
    // over `zoom`.
    if (size.empty()) size = {view_->width * row.number("zoom", 1), view_->height * row.number("zoom", 1)};
    // The limit is 0.5 because that still rounds to 1 pixel. A single number passes too and makes
    // a square, as front and back are then the same.
    if (size.size() > 2 || std::ranges::min(size) < 0.5 || std::ranges::max(size) > kMaxSide) {
        row.fail("'size' should be [width, height], each from 1 to 4096");
    }
    width_ = static_cast<int>(std::lround(size.front()));
    height_ = static_cast<int>(std::lround(size.back()));

    if (row.has("background")) {
        background_ = Palette::of(row).colour(row.text("background"));
        if (!background_) row.fail("the background '" + row.text("background") + "' is no colour of the palette");
    }
}

Fingerprint Picture::fingerprint() const {
    return drawing_.fingerprint()
        .add(view_ ? viewBox(*view_) : "fit")
        .add(viewBox({margin_, margin_, static_cast<double>(width_), static_cast<double>(height_)}))
        .add(background_ ? background_->css() : "");
}

Image Picture::render() const {
    Image image = drawing_.render(view_ ? *view_ : fittedView(), width_, height_);
    if (background_) underlay(image, *background_);
    return image;
}

Rect Picture::fittedView() const {
    const Rect ink = drawing_.inkBox();
    // Nothing is painted, so a unit view stands in; the scale below would be 0 and the view empty.
    if (ink.width == 0) return {0, 0, 1, 1};
    // The tighter axis sets the scale. Ink of 100 by 50 in a 64 by 64 image with margin 2 has 60
    // pixels to fill: max(100 / 60, 50 / 60) = 1.67 units per pixel, a view of about 106.7 by
    // 106.7 around the ink's centre. The inner max keeps the divisor at 1 or more when the margins
    // use up the image.
    const double unitsPerPixel =
        std::max(ink.width / std::max(1.0, width_ - 2 * margin_), ink.height / std::max(1.0, height_ - 2 * margin_));
    const double width = width_ * unitsPerPixel;
    const double height = height_ * unitsPerPixel;
    return {ink.x + (ink.width - width) / 2, ink.y + (ink.height - height) / 2, width, height};
}

Kind pictureKind() { return {"picture", "art", {"palette", "layers"}, planPicture}; }

}  // namespace bake

/*
 * Builds the SVG text of a row's layers once, in the constructor, and later measures or rasterises
 * that text. Layers fitted to their ink carry a marker in place of a transform, and each
 * measurement or rendering first works out those transforms by measuring the ink.
 */
#include "art/drawing.h"

#include "art/layers.h"
#include "art/lettering.h"
#include "art/raster.h"
#include "core/code_version.h"

namespace bake {

Rect readRect(const Row& row, std::string_view key) {
    const std::vector<double> numbers = row.numbers(key);
    if (numbers.size() != 4 || numbers[2] < 0 || numbers[3] < 0) {
        row.fail("'" + std::string(key) + "' should be [x, y, width, height]");
    }
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

Drawing::Drawing(const Row& row) {
    LayerWriter writer(row);
    if (row.has("draw")) body_ = writer.write(row.value("draw"), row, {Palette::of(row)});
    definitions_ = "<defs>" + writer.svg().definitions() + "</defs>";
    fits_ = writer.fits();
    defaultView_ = writer.firstView();
    if (writer.svg().hasText()) fonts_ = useFontsOf(row.catalogue());
}

Fingerprint Drawing::fingerprint() const {
    Fingerprint fingerprint = Fingerprint().add(codeVersion("art")).add(fonts_).add(definitions_).add(body_);
    // The body holds just a marker for each fit, so a changed target would go unnoticed unless it
    // were added here.
    for (const Fit& fit : fits_) fingerprint.add(viewBox(fit.target));
    if (defaultView_) fingerprint.add(viewBox(*defaultView_));
    return fingerprint;
}

Rect Drawing::inkBox() const { return measureInk(definitions_ + fittedBody()); }

Image Drawing::render(const Rect& view, int width, int height) const {
    return rasterise(definitions_ + fittedBody(), view, width, height);
}

std::string Drawing::fittedBody() const {
    std::vector<std::string> transforms;
    const auto withTransforms = [&](std::string markup) {
        for (std::size_t i = 0; i < transforms.size(); ++i) {
            const std::string& marker = fits_[i].marker;
            // An earlier fit need not lie inside this markup, so a marker that is not found is
            // passed over.
            if (const auto at = markup.find(marker); at != markup.npos)
                markup.replace(at, marker.size(), transforms[i]);
        }
        return markup;
    };
    // Inner fits come first, so when an outer one is measured the transforms inside it are already
    // known and can be filled in.
    for (const Fit& fit : fits_) {
        transforms.push_back(fitTransform(measureInk(definitions_ + withTransforms(fit.markup)), fit.target));
    }
    return withTransforms(body_);
}

}  // namespace bake

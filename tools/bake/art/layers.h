/*
 * Declares the recursive writer that Drawing uses once per row. Markup is returned by write, while
 * definitions, pending fits and the view gather in the members, so the accessors are complete only
 * after writing.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "art/drawing.h"
#include "art/svg_writer.h"

namespace bake {

// Turns a row's layers into SVG markup.
class LayerWriter {
public:
    explicit LayerWriter(const Row& row) : svg_(row) {}

    // `layers` is a value of `draw`, written in `owner`.
    std::string write(const Value& layers, const Row& owner, const Look& look);

    const SvgWriter& svg() const { return svg_; }
    const std::vector<Drawing::Fit>& fits() const { return fits_; }
    const std::optional<Rect>& firstView() const { return firstView_; }

private:
    std::string writeElement(const std::string& address, const Row& owner, const Look& look);
    std::string writeNamed(const std::string& name, const Row& owner, const Look& look);
    std::string writeTable(const Row& layer, const Look& outer);
    std::string fitted(const Row& layer, const std::string& markup);
    std::string clipped(const Row& layer, const std::string& markup, const Look& look);

    SvgWriter svg_;
    std::vector<Drawing::Fit> fits_;
    // Set once; later views leave it alone.
    std::optional<Rect> firstView_;
    // Depth of named layers now being written, back at 0 after a successful write.
    int nesting_ = 0;
    int clips_ = 0;
};

}  // namespace bake

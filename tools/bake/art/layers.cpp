/*
 * Turns the layer values of a row into nested SVG markup. A value may be a list, a table, the
 * address of an SVG element or the @name of a catalogue entry, and the writer recurses through
 * these until it reaches elements, which the SVG writer renders. Palette and edits travel down as
 * a Look, variables travel down in the owner row, and markup comes back up to be wrapped in groups
 * for fit, transform, clip and opacity. Along the way the writer collects the first view it meets
 * and the fits that must wait for measuring.
 */
#include "art/layers.h"

#include <array>

#include "art/raster.h"
#include "core/catalogue.h"
#include "core/expression.h"
#include "core/text.h"

namespace bake {
namespace {

constexpr int kMaxNesting = 32;

using Pair = std::array<double, 2>;

// A single number serves for both axes, since front and back are then the same element: `scale =
// 2` gives {2, 2}.
Pair readPair(const Row& layer, std::string_view key, double fallback) {
    const std::vector<double> numbers = layer.numbers(key);
    if (numbers.empty()) return {fallback, fallback};
    if (numbers.size() > 2) layer.fail("'" + std::string(key) + "' should be [x, y]");
    return {numbers.front(), numbers.back()};
}

std::string step(const char* name, double x, double y) {
    return name + ("(" + formatNumber(x) + " " + formatNumber(y) + ")");
}

// A `pivot` alone yields no transform, as it merely says around which point to rotate and scale.
std::string transformOf(const Row& layer) {
    if (!layer.has("at") && !layer.has("scale") && !layer.has("rotate") && !layer.has("flip")) return {};
    const Pair at = readPair(layer, "at", 0);
    const Pair pivot = readPair(layer, "pivot", 0);
    Pair scale = readPair(layer, "scale", 1);
    for (const char axis : layer.text("flip", "")) {
        if (axis != 'x' && axis != 'y') layer.fail("'flip' should be \"x\", \"y\" or \"xy\"");
        scale[axis - 'x'] *= -1;
    }
    // A transform that flattens everything is an error to the renderer.
    for (double& factor : scale) factor = std::abs(factor) < 1e-4 ? 1e-4 : factor;
    // SVG applies the rightmost step first: the pivot moves to the origin, scaling and rotation
    // happen there, and the last move adds `at` and puts the pivot back. With at [10, 0] and pivot
    // [5, 5], the point (5, 5) lands on (15, 5) whatever the rotation.
    return step("translate", at[0] + pivot[0], at[1] + pivot[1]) + " rotate(" +
           formatNumber(layer.number("rotate", 0)) + ") " + step("scale", scale[0], scale[1]) + " " +
           step("translate", -pivot[0], -pivot[1]);
}

// An empty value means there is nothing to apply, and the markup stays unwrapped.
std::string group(const char* attribute, const std::string& value, const std::string& markup) {
    if (value.empty()) return markup;
    return "<g " + (attribute + ("=\"" + value + "\">")) + markup + "</g>";
}

std::string rectAttributes(const Rect& rect) {
    return "x='" + formatNumber(rect.x) + "' y='" + formatNumber(rect.y) + "' width='" + formatNumber(rect.width) +
           "' height='" + formatNumber(rect.height) + "'";
}

// The outer edits win, so that whoever draws a named list can change what the list itself sets.
std::shared_ptr<const Edits> editsOf(const Row& layer, const std::shared_ptr<const Edits>& outer) {
    // Without edits of its own a layer shares the outer ones instead of copying them.
    if (!layer.has("hide") && !layer.has("show") && !layer.has("set") && !layer.has("text")) return outer;
    Edits edits = outer ? *outer : Edits();
    const auto set = [&](const std::string& id, const std::string& name, const std::string& value) {
        // try_emplace keeps a value that is already there, which is what lets outer edits win. It
        // also ranks the keys of one layer: `show` before `hide` before `set`. The '#' in front of
        // an id is optional, as substr skips one character exactly when it is present.
        if (!id.empty()) edits.attributes[id.substr(id.starts_with('#'))].try_emplace(name, value);
    };
    for (const std::string& id : layer.texts("show")) set(id, "display", "inline");
    for (const std::string& id : layer.texts("hide")) set(id, "display", "none");
    for (const Row& table : layer.rows("set")) {
        for (const auto& [id, attributes] : table.fields().items()) {
            if (!attributes.is_object()) layer.fail("'set' should hold a table of attributes for each id");
            for (const auto& [name, value] : attributes.items()) set(id, name, toText(value));
        }
    }
    if (layer.has("text") && layer.value("text").is_object()) {
        for (const auto& [id, text] : layer.value("text").items()) edits.texts.try_emplace(id, toText(text));
    } else if (layer.has("text")) {
        // Text given without an id is stored under the empty id.
        edits.texts.try_emplace("", layer.text("text"));
    }
    return std::make_shared<const Edits>(std::move(edits));
}

// "file.svg#id" names an element, "file.svg" has an empty id, and "#id" looks in the SVG file that
// the owner row comes from.
std::pair<const SvgFile&, pugi::xml_node> locate(const std::string& address, const Row& owner) {
    const auto hash = address.find('#');
    const std::string path = hash == 0 ? owner.origin().svg : address.substr(0, hash);
    const SvgFile& file = SvgFile::open(owner.catalogue().locate(path, owner));
    return {file, file.element(hash == address.npos ? "" : address.substr(hash + 1))};
}

// Walks from the node up through its ancestors, so the nearest declaration wins; on the same
// element `data-view` goes before `viewBox`. A malformed or empty view is an error and does not
// let the search go on.
std::optional<Rect> declaredView(const SvgFile& file, pugi::xml_node node) {
    for (; node; node = node.parent()) {
        pugi::xml_attribute view = node.attribute("data-view");
        if (!view) view = node.attribute("viewBox");
        if (!view) continue;
        Rect rect;
        if (std::sscanf(view.value(), "%lf%*[ ,]%lf%*[ ,]%lf%*[ ,]%lf", &rect.x, &rect.y, &rect.width, &rect.height) !=
                4 ||
            rect.width <= 0 || rect.height <= 0) {
            throw std::runtime_error(file.place(node) + ": a view should be \"x y width height\"");
        }
        return rect;
    }
    return std::nullopt;
}

}  // namespace

std::string LayerWriter::write(const Value& layers, const Row& owner, const Look& look) {
    if (layers.is_array()) {
        std::string markup;
        // List order is painting order: later layers end up on top.
        for (const Value& layer : layers) markup += write(layer, owner, look);
        return markup;
    }
    if (layers.is_object()) return writeTable(owner.child(layers), look);
    if (!layers.is_string()) owner.fail(layers.dump() + " is not a layer");

    const auto& address = layers.get_ref<const std::string&>();
    if (address.empty()) return {};
    return address.starts_with('@') ? writeNamed(address.substr(1), owner, look) : writeElement(address, owner, look);
}

std::string LayerWriter::writeElement(const std::string& address, const Row& owner, const Look& look) {
    const auto [file, node] = locate(address, owner);
    if (!firstView_) firstView_ = declaredView(file, node);
    return svg_.layer(file, node, look);
}

std::string LayerWriter::writeNamed(const std::string& name, const Row& owner, const Look& look) {
    // Counts the names being drawn inside one another, not the names in total, since it is lowered
    // again on the way out. A list that draws itself would otherwise recurse without end.
    if (++nesting_ > kMaxNesting) owner.fail("@" + name + " draws itself");
    const Row& entry = owner.catalogue().entry("layers", name, owner);
    Value fields = entry.has("value") ? Value{{"draw", entry.value("value")}} : entry.fields();
    Value variables = fields.value("with", Value::object());
    // The entry's `with` supplies defaults, and the variables of whoever draws it replace them.
    variables.update(owner.variables());
    // Already merged into the variables. Left in, it would be applied again in writeTable and
    // override what the user passed.
    fields.erase("with");

    std::string markup;
    for (const Row& layer : entry.child(std::move(fields)).expand(variables)) markup += writeTable(layer, look);
    --nesting_;
    return markup;
}

std::string LayerWriter::writeTable(const Row& layer, const Look& outer) {
    layer.allowOnly({"draw", "at", "scale", "rotate", "flip", "pivot", "fit", "view", "clip", "opacity", "palette",
                     "text", "hide", "show", "set", "with"});
    const Look look{layer.has("palette") ? outer.palette.with(layer.value("palette"), layer) : outer.palette,
                    editsOf(layer, outer.edits)};
    // Runs before the inner layers are written, so an outer `view` beats the ones declared further
    // in. Next to `fit`, a view is the part to cut out and says nothing about the drawing.
    if (!firstView_ && layer.has("view") && !layer.has("fit")) firstView_ = readRect(layer, "view");

    Value variables = layer.variables();
    for (const Row& parameters : layer.rows("with")) variables.update(parameters.fields());
    // Has no fields of its own: it passes on the origin, against which inner addresses are
    // resolved, and the variables.
    const Row scope(layer.catalogue(), layer.origin(), Value::object(), std::move(variables));

    std::string markup = write(layer.value("draw"), scope, look);
    // The wrapping order matters: `fit` works on the bare content, the transform then moves the
    // fitted result, and the clip lies outside both, so its coordinates are those of the
    // surrounding layer.
    if (layer.has("fit")) markup = fitted(layer, markup);
    markup = group("transform", transformOf(layer), markup);
    if (layer.has("clip")) markup = clipped(layer, markup, look);
    if (layer.number("opacity", 1) < 1) markup = group("opacity", formatNumber(layer.number("opacity")), markup);
    return markup;
}

std::string LayerWriter::fitted(const Row& layer, const std::string& markup) {
    const Rect target = readRect(layer, "fit");
    if (!layer.has("view")) {
        // Inner layers were written before this call, so their fits are already in the list and
        // the order is from the inside out.
        fits_.push_back({"$fit" + std::to_string(fits_.size()) + "$", markup, target});
        return group("transform", fits_.back().marker, markup);
    }
    const Rect view = readRect(layer, "view");
    // With a view the transform is known at once. The clip sits inside the transformed group, so
    // the view is given in the content's own coordinates.
    const Row cutter = layer.child({{"clip", layer.value("view")}});
    return group("transform", fitTransform(view, target), clipped(cutter, markup, {}));
}

std::string LayerWriter::clipped(const Row& layer, const std::string& markup, const Look& look) {
    if (layer.value("clip").is_string()) {
        const auto [file, node] = locate(layer.text("clip"), layer);
        if (std::string_view(node.name()) != "clipPath") layer.fail(layer.text("clip") + " is not a <clipPath>");
        return group("clip-path", "url(#" + svg_.define(file, node, look) + ")", markup);
    }
    // The counter belongs to the writer, so two rectangles in one drawing don't share an id.
    const std::string id = "c" + std::to_string(clips_++);
    return "<clipPath id='" + id + "'><rect " + rectAttributes(readRect(layer, "clip")) + "/></clipPath>" +
           group("clip-path", "url(#" + id + ")", markup);
}

}  // namespace bake

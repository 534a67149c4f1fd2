/*
 * Copies elements out of parsed SVG files as standalone markup, with palette classes and variables
 * replaced by real colours. layer and define both read an element into attributes, style and look,
 * and write prints it with its children. References met on the way go through follow and define,
 * which add the target to the shared definitions and give back its new id. That can recurse
 * through several files, so a stack of the elements being defined stops cycles.
 */
#include "art/svg_writer.h"

#include <algorithm>
#include <set>

#include "core/catalogue.h"
#include "core/text.h"

namespace bake {
namespace {

using Map = std::map<std::string, std::string>;

// Tells which properties a parent hands down to its children. The prefixes also take in the likes
// of fill-opacity, stroke-width and font-size.
bool isInherited(std::string_view property) {
    static const std::set<std::string_view> kOthers{"color",        "clip-rule",   "letter-spacing",   "paint-order",
                                                    "word-spacing", "text-anchor", "dominant-baseline"};
    return property.starts_with("fill") || property.starts_with("stroke") || property.starts_with("font") ||
           kOthers.contains(property);
}

// The tags listed here paint nothing where they stand. Those that are needed reach the output
// through define(), when something refers to them.
bool isDrawnInPlace(std::string_view tag) {
    static const std::set<std::string_view> kOthers{"clipPath", "defs",   "desc",     "filter",  "linearGradient",
                                                    "marker",   "mask",   "metadata", "pattern", "radialGradient",
                                                    "style",    "symbol", "title"};
    return !kOthers.contains(tag);
}

// A colour class on a gradient stop or a filter primitive has to set that element's own colour
// property, as `fill` would not paint it.
std::string fillProperty(std::string_view tag) {
    if (tag == "stop") return "stop-color";
    return tag.starts_with("fe") ? "flood-color" : "fill";
}

// Removes the entry and gives its value.
std::string take(Map& map, const std::string& key) {
    auto entry = map.extract(key);
    return entry ? std::move(entry.mapped()) : std::string();
}

std::string styleAttribute(const Map& style) {
    if (style.empty()) return {};
    std::string css;
    for (const auto& [property, value] : style) css += property + ":" + value + ";";
    return " style=\"" + escapeXml(css) + "\"";
}

const Map* editsOf(pugi::xml_node node, const Look& look) {
    if (!look.edits) return nullptr;
    const auto found = look.edits->attributes.find(node.attribute("id").value());
    return found == look.edits->attributes.end() ? nullptr : &found->second;
}

bool isHiddenByEdit(pugi::xml_node node, const Look& look) {
    const Map* edits = editsOf(node, look);
    return edits && edits->contains("display") && edits->at("display") == "none";
}

const std::string* newText(pugi::xml_node node, const Look& look) {
    if (!look.edits) return nullptr;
    const Map& texts = look.edits->texts;
    const std::string id = node.attribute("id").value();
    // An empty id must not be looked up, because the entry "" is meant for <text> elements alone
    // and would otherwise match any element without an id.
    auto found = id.empty() ? texts.end() : texts.find(id);
    if (found == texts.end() && std::string_view(node.name()) == "text") found = texts.find("");
    return found == texts.end() ? nullptr : &found->second;
}

[[noreturn]] void failAt(const SvgFile& file, pugi::xml_node node, const std::string& message) {
    throw SourceError(file.place(node) + ": " + message);
}

}  // namespace

std::string SvgWriter::layer(const SvgFile& file, pugi::xml_node node, const Look& look) {
    if (isHiddenByEdit(node, look)) return {};
    const bool wholeFile = node == file.root();
    // For a single element the paint comes from its ancestors, as read() supplies its own. For a
    // whole file the root is included, since just its children are written.
    const Element around = inherited(file, wholeFile ? node : node.parent(), look);
    std::string out = "<g" + styleAttribute(around.style) + ">";
    if (wholeFile) {
        writeChildren(file, node, around.look, out);
    } else {
        Element element = read(file, node, around.look);
        // An element asked for by name is drawn even if the file hides it. Hiding by an edit was
        // dealt with above and still counts.
        element.attributes.erase("display");
        element.style.erase("display");
        write(file, node, std::move(element), out);
    }
    return out + "</g>";
}

std::string SvgWriter::define(const SvgFile& file, pugi::xml_node node, const Look& look) {
    // This has to come before the lookup: the id is entered before the element is written, so a
    // cycle would otherwise find it and pass unnoticed.
    if (std::ranges::count(defining_, node) > 0) failAt(file, node, "the element uses itself");
    // The same element under two palettes or two sets of edits gets two ids, such as "d0" and
    // "d1".
    const auto [entry, isNew] =
        ids_.try_emplace({node, look.palette.key(), look.edits}, "d" + std::to_string(ids_.size()));
    if (!isNew) return entry->second;

    Element element = read(file, node, look);
    element.attributes["id"] = entry->second;
    if (!isHiddenByEdit(node, look)) {
        element.attributes.erase("display");
        element.style.erase("display");
    }
    // Definitions nested in this one are appended to `definitions_` while it is being written, so
    // its own text is built apart and added after them.
    std::string out;
    defining_.push_back(node);
    write(file, node, std::move(element), out);
    defining_.pop_back();
    definitions_ += out;
    return entry->second;
}

// Sources are laid over each other from weakest to strongest: style sheet, colour classes, the
// style attribute and last the edits. The palette is switched before the classes are looked up, so
// data-palette already affects the element that carries it.
SvgWriter::Element SvgWriter::read(const SvgFile& file, pugi::xml_node node, const Look& look) const {
    Element element{.look = look};
    Map& attributes = element.attributes;
    for (const pugi::xml_attribute attribute : node.attributes()) attributes[attribute.name()] = attribute.value();
    // Both spellings of the link are brought to one name before the edits are applied, so an edit
    // of `href` replaces either.
    if (attributes.contains("xlink:href")) attributes["href"] = take(attributes, "xlink:href");
    const Map* edits = editsOf(node, look);
    if (edits) {
        for (const auto& [name, value] : *edits) attributes[name] = value;
    }
    if (const std::string palettes = take(attributes, "data-palette"); !palettes.empty()) {
        element.look.palette = look.palette.with(palettes, row_);
    }

    const std::vector<std::string> classes = split(take(attributes, "class"));
    for (auto& [property, value] : file.styleOf(node, classes)) element.style[property] = std::move(value);
    for (const std::string& name : classes) {
        const bool line = name.ends_with("-line");
        // "skin-line" sets the stroke to the colour "skin". If there is no such colour, the whole
        // name is tried as a fill, so a colour may itself end in "-line".
        if (const auto colour = element.look.palette.colour(line ? name.substr(0, name.size() - 5) : name)) {
            element.style[line ? "stroke" : fillProperty(node.name())] = colour->css();
        } else if (const auto whole = element.look.palette.colour(name)) {
            element.style[fillProperty(node.name())] = whole->css();
        } else if (!file.stylesClass(name)) {
            failAt(file, node, "the class '" + name + "' is no colour of the palette and has no style");
        }
    }
    for (auto& [property, value] : parseDeclarations(take(attributes, "style"))) element.style[property] = value;
    if (edits) {
        // A style outranks an attribute in SVG, so the edited attribute would have no effect if
        // the same property stayed in the style.
        for (const auto& [name, value] : *edits) element.style.erase(name);
    }

    // Ids are dropped because an element may be copied more than once; define() sets a new one.
    // Prefixed names go along with the xmlns declarations that they depend on, while the xml
    // prefix needs none.
    std::erase_if(attributes, [](const auto& attribute) {
        const std::string& name = attribute.first;
        return name == "id" || name.starts_with("data-") || name.starts_with("xmlns") ||
               (name.find(':') != name.npos && name != "xml:space");
    });
    return element;
}

// The paint and the look that `node` hands to its children.
SvgWriter::Element SvgWriter::inherited(const SvgFile& file, pugi::xml_node node, const Look& look) {
    // The walk up ends at the document node above the root, which is not an element.
    if (node.type() != pugi::node_element) return {.look = look};
    Element around = inherited(file, node.parent(), look);
    const Element own = read(file, node, around.look);
    around.look = own.look;
    // The style comes second so that it overrides an attribute of the same name, and nearer
    // ancestors override farther ones because the recursion handles those first.
    for (const Map* properties : {&own.attributes, &own.style}) {
        for (const auto& [name, value] : *properties) {
            if (isInherited(name)) around.style[name] = resolved(file, value, own.look);
        }
    }
    return around;
}

void SvgWriter::write(const SvgFile& file, pugi::xml_node node, Element element, std::string& out) {
    const std::string tag = node.name();
    if (tag == "image" || tag == "textPath") failAt(file, node, "<" + tag + "> cannot be baked");
    hasText_ |= tag == "text";
    resolveReferences(file, node, element);

    out += "<" + tag;
    for (const auto& [name, value] : element.attributes) out += " " + name + "=\"" + escapeXml(value) + "\"";
    out += styleAttribute(element.style) + ">";
    // A new text replaces all the children, including any <tspan>.
    if (const std::string* text = newText(node, element.look)) {
        out += escapeXml(*text);
    } else {
        writeChildren(file, node, element.look, out);
    }
    out += "</" + tag + ">";
}

void SvgWriter::writeChildren(const SvgFile& file, pugi::xml_node node, const Look& look, std::string& out) {
    const std::string_view tag = node.name();
    for (const pugi::xml_node child : node) {
        if (child.type() != pugi::node_element) {
            // Text elsewhere is mostly indentation and is left out.
            if (tag == "text" || tag == "tspan") out += escapeXml(child.value());
        } else if (isDrawnInPlace(child.name())) {
            Element element = read(file, child, look);
            const auto hides = [](const Map& map) { return map.contains("display") && map.at("display") == "none"; };
            // Hidden children are skipped before write(), so what they refer to is not defined on
            // their account.
            if (!hides(element.attributes) && !hides(element.style)) write(file, child, std::move(element), out);
        }
    }
}

void SvgWriter::resolveReferences(const SvgFile& file, pugi::xml_node node, Element& element) try {
    // The link is taken out before the loop, so a file name with a bracket in it is not searched
    // for var() or url().
    const std::string href = take(element.attributes, "href");
    for (Map* properties : {&element.attributes, &element.style}) {
        for (auto& [name, value] : *properties) {
            if (value.find('(') != value.npos) value = resolved(file, value, element.look);
        }
    }
    if (href.empty()) return;

    const Target target = follow(file, href);
    element.attributes["href"] = "#" + define(target.file, target.node, element.look);
    if (&target.file == &file || std::string_view(node.name()) != "use") return;
    // Colours come from the <use> alone, but line widths and the like that it leaves open are those of the other file.
    const Map here = inherited(file, node.parent(), element.look).style;
    // If the other file's group sets stroke-width to 3 and neither the <use> nor its ancestors set
    // it, the <use> gets 3. A fill or stroke is passed on just when it is "none".
    for (auto& [name, value] : inherited(target.file, target.node.parent(), element.look).style) {
        const bool isColour = (name == "fill" || name == "stroke") && value != "none";
        if (isColour || here.contains(name) || element.attributes.contains(name)) continue;
        element.style.try_emplace(name, std::move(value));
    }
} catch (const SourceError&) {
    throw;
} catch (const std::runtime_error& error) {
    failAt(file, node, error.what());
}

// Replaces each var(--token) with its colour and each url(address) with one of the definitions.
std::string SvgWriter::resolved(const SvgFile& file, const std::string& value, const Look& look) {
    // With neither form present, `start` is npos and so is `end`, and a value such as "translate(3
    // 4)" comes back as it was.
    const auto start = std::min(value.find("var(--"), value.find("url("));
    const auto end = value.find(')', start);
    if (end == value.npos) return value;

    // Both openings are 4 characters long. "var(--skin)" gives "--skin", and the two dashes are
    // cut off below.
    const std::string argument = value.substr(start + 4, end - start - 4);
    std::string replacement;
    if (value[start] == 'v') {
        const auto colour = look.palette.colour(argument.substr(2));
        if (!colour) throw std::runtime_error("'" + argument.substr(2) + "' is no colour of the palette");
        replacement = colour->css();
    } else {
        const std::vector<std::string> address = split(argument, "'\"");
        const Target target = follow(file, address.empty() ? "" : address[0]);
        replacement = "url(#" + define(target.file, target.node, look) + ")";
    }
    return value.substr(0, start) + replacement + resolved(file, value.substr(end + 1), look);
}

SvgWriter::Target SvgWriter::follow(const SvgFile& from, const std::string& address) const {
    const auto hash = address.find('#');
    if (hash == address.npos) throw std::runtime_error("\"" + address + "\" names no element");
    if (hash == 0) return {from, from.element(address.substr(1))};

    // The folder of the referring file is tried before the catalogue root. Normalising the path
    // lets different spellings share one parsed file, and so one definition for each look.
    std::filesystem::path path = from.path().parent_path() / address.substr(0, hash);
    if (!std::filesystem::exists(path)) path = row_.catalogue().root() / address.substr(0, hash);
    const SvgFile& file = SvgFile::open(path.lexically_normal());
    return {file, file.element(address.substr(hash + 1))};
}

}  // namespace bake

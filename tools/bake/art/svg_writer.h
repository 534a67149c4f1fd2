#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "art/palette.h"
#include "art/svg_file.h"

namespace bake {

// What layers change in the elements that they draw.
struct Edits {
    std::map<std::string, std::map<std::string, std::string>> attributes;  // by id
    std::map<std::string, std::string> texts;                              // by id; "" for every <text>
};

struct Look {
    Palette palette;
    std::shared_ptr<const Edits> edits;
};

// Copies elements out of SVG files, with classes turned into colours. All that they refer to, in whichever file, is
// gathered under new ids in definitions(), once for each look that it is used with.
class SvgWriter {
public:
    // Faults of palettes are laid at `row`.
    explicit SvgWriter(const Row& row) : row_(row) {}

    // The element, with the paint that it inherits.
    std::string layer(const SvgFile& file, pugi::xml_node node, const Look& look);
    // The new id of the element.
    std::string define(const SvgFile& file, pugi::xml_node node, const Look& look);

    const std::string& definitions() const { return definitions_; }
    bool hasText() const { return hasText_; }

private:
    struct Target {
        const SvgFile& file;
        pugi::xml_node node;
    };
    // An element after edits, style sheet and palette.
    struct Element {
        std::map<std::string, std::string> attributes;
        std::map<std::string, std::string> style;
        Look look;
    };

    Element read(const SvgFile& file, pugi::xml_node node, const Look& look) const;
    Element inherited(const SvgFile& file, pugi::xml_node node, const Look& look);
    void write(const SvgFile& file, pugi::xml_node node, Element element, std::string& out);
    void writeChildren(const SvgFile& file, pugi::xml_node node, const Look& look, std::string& out);
    void resolveReferences(const SvgFile& file, pugi::xml_node node, Element& element);
    std::string resolved(const SvgFile& file, const std::string& value, const Look& look);
    Target follow(const SvgFile& from, const std::string& address) const;

    const Row& row_;
    std::string definitions_;
    // Holding the edits keeps their address from being used again.
    std::map<std::tuple<pugi::xml_node, std::uint64_t, std::shared_ptr<const Edits>>, std::string> ids_;
    std::vector<pugi::xml_node> defining_;
    bool hasText_ = false;
};

}  // namespace bake

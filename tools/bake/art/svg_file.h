#pragma once

#include <filesystem>
#include <pugixml.hpp>
#include <string>
#include <unordered_map>
#include <vector>

namespace bake {

// Names with values, in which a later one wins: the attributes of an element, or CSS declarations.
using Properties = std::vector<std::pair<std::string, std::string>>;

Properties parseDeclarations(std::string_view css);

// A parsed drawing with its style sheet.
class SvgFile {
public:
    // Each file is parsed once and kept. Safe to call from many threads.
    static const SvgFile& open(const std::filesystem::path& path);

    explicit SvgFile(const std::filesystem::path& path);

    const std::filesystem::path& path() const { return path_; }
    pugi::xml_node root() const { return document_.document_element(); }
    // The root for an empty id. Throws when there is no such element.
    pugi::xml_node element(const std::string& id) const;
    // "girl.svg:12"
    std::string place(pugi::xml_node node) const;

    bool stylesClass(const std::string& name) const;
    Properties styleOf(pugi::xml_node node, const std::vector<std::string>& classes) const;

private:
    struct Rule {
        std::string tag;
        std::string id;
        std::vector<std::string> classes;
        Properties declarations;
    };

    void index(pugi::xml_node node);
    void addStyleSheet(std::string css, const std::filesystem::path& folder);
    void addRule(const std::string& selector, const Properties& declarations);
    std::string placeAt(std::ptrdiff_t offset) const;

    std::filesystem::path path_;
    std::string source_;
    pugi::xml_document document_;
    std::unordered_map<std::string, pugi::xml_node> elements_;
    std::vector<Rule> rules_;
};

}  // namespace bake

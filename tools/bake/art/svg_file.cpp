/*
 * Parses an SVG file once, then answers questions about its elements by id and about the CSS that
 * applies to them. The constructor walks the whole tree, noting each id and turning each style
 * element, with the sheets that it imports, into a flat list of rules. Lookups afterwards only
 * read that state, so one parsed file can serve many callers.
 */
#include "art/svg_file.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "core/files.h"
#include "core/text.h"

namespace bake {

namespace fs = std::filesystem;

Properties parseDeclarations(std::string_view css) {
    Properties properties;
    for (const std::string_view declaration : split(css, ";")) {
        // The cut is at the first colon, so a value may hold further ones.
        const auto colon = declaration.find(':');
        if (colon == declaration.npos) throw std::runtime_error("bad style '" + std::string(declaration) + "'");
        properties.emplace_back(trimmed(declaration.substr(0, colon)), trimmed(declaration.substr(colon + 1)));
    }
    return properties;
}

const SvgFile& SvgFile::open(const fs::path& path) {
    static std::mutex mutex;
    static std::map<std::string, SvgFile> files;
    const std::scoped_lock lock(mutex);
    // The file is parsed under the lock, and only if its path is new; map entries do not move, so
    // the reference stays good. The key is the path as spelled, so callers should normalise it to
    // share one copy. If parsing throws, nothing is kept.
    return files.try_emplace(path.native(), path).first->second;
}

SvgFile::SvgFile(const fs::path& path) : path_(path), source_(readFile(path)) {
    // Whitespace between elements is kept as text nodes, since it can matter between the parts of
    // a <text>.
    const auto result =
        document_.load_buffer(source_.data(), source_.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!result) throw std::runtime_error(placeAt(result.offset) + ": " + result.description());
    index(root());
}

void SvgFile::index(pugi::xml_node node) {
    const std::string id = node.attribute("id").value();
    if (!id.empty() && !elements_.emplace(id, node).second) {
        throw std::runtime_error(place(node) + ": the id '" + id + "' is given twice");
    }
    if (std::string_view(node.name()) == "style") {
        for (const pugi::xml_node text : node) addStyleSheet(text.value(), path_.parent_path());
    }
    for (const pugi::xml_node child : node) index(child);
}

void SvgFile::addStyleSheet(std::string css, const fs::path& folder) {
    for (auto start = css.find("/*"); start != css.npos; start = css.find("/*")) {
        // For a comment that is not closed, the search gives npos, min() turns that into the size,
        // and erase() cuts to the end of the sheet.
        css.erase(start, std::min(css.find("*/", start), css.size()) + 2 - start);
    }
    for (std::string_view rest = trimmed(css); !rest.empty();) {
        const bool imports = rest.starts_with("@import");
        const auto end = rest.find(imports ? ';' : '}');
        const auto open = rest.find('{');
        // A rule with no '{' is caught here too, because npos is greater than any `end`.
        if (end == rest.npos || (!imports && open > end))
            throw std::runtime_error(path_.string() + ": bad style sheet");
        if (imports) {
            const fs::path imported = folder / split(rest.substr(0, end), " ()'\"").back();
            // Paths in the imported sheet are relative to its own folder. Its rules enter the list
            // here, ahead of those that follow the import, which can therefore override them.
            addStyleSheet(readFile(imported), imported.parent_path());
        } else {
            const Properties declarations = parseDeclarations(rest.substr(open + 1, end - open - 1));
            for (const std::string& selector : split(rest.substr(0, open), ",")) addRule(selector, declarations);
        }
        rest = trimmed(rest.substr(end + 1));
    }
}

void SvgFile::addRule(const std::string& selector, const Properties& declarations) {
    if (selector.find_first_of(" >+~:[") != selector.npos) {
        throw std::runtime_error(path_.filename().string() + ": the selector '" + selector + "' is not a plain one");
    }
    Rule rule{.classes = split(selector, "."), .declarations = declarations};
    // "rect#a.big" gives the tag "rect", the id "a" and the class "big". "#a" and "*" leave the
    // tag empty, which matches any element.
    if (!selector.starts_with('.')) {
        const std::string head = rule.classes.front();
        rule.classes.erase(rule.classes.begin());
        const auto hash = head.find('#');
        if (head != "*") rule.tag = head.substr(0, hash);
        if (hash != head.npos) rule.id = head.substr(hash + 1);
    }
    rules_.push_back(std::move(rule));
}

pugi::xml_node SvgFile::element(const std::string& id) const {
    if (id.empty()) return root();
    const auto found = elements_.find(id);
    if (found == elements_.end()) throw std::runtime_error(path_.filename().string() + " has no element #" + id);
    return found->second;
}

std::string SvgFile::place(pugi::xml_node node) const { return placeAt(node.offset_debug()); }

std::string SvgFile::placeAt(std::ptrdiff_t offset) const {
    const auto line = 1 + std::ranges::count(std::string_view(source_).substr(0, offset), '\n');
    return path_.filename().string() + ":" + std::to_string(line);
}

bool SvgFile::stylesClass(const std::string& name) const {
    return std::ranges::any_of(rules_, [&](const Rule& rule) { return std::ranges::count(rule.classes, name) > 0; });
}

Properties SvgFile::styleOf(pugi::xml_node node, const std::vector<std::string>& classes) const {
    const auto hasClass = [&](const std::string& name) { return std::ranges::count(classes, name) > 0; };
    Properties style;
    // Declarations are joined in the order of the rules, and the later one wins. There is no CSS
    // specificity: a tag rule placed after an id rule overrides it.
    for (const Rule& rule : rules_) {
        if (!std::ranges::all_of(rule.classes, hasClass)) continue;
        if (!rule.tag.empty() && rule.tag != node.name()) continue;
        if (!rule.id.empty() && rule.id != node.attribute("id").value()) continue;
        style.insert(style.end(), rule.declarations.begin(), rule.declarations.end());
    }
    return style;
}

}  // namespace bake

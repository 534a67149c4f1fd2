/*
 * Loads TOML catalogues into rows that remember their file and line, and looks up entries and
 * files for them. Arrays of tables become lists of rows with defaults filled in, and plain tables
 * become sections of named entries. All files feed the same lists and sections, so rows follow the
 * order in which files are given and an entry's name must be unique across them. Lookups that fail
 * are blamed on the row that asked.
 */
#include "core/catalogue.h"

#include <toml++/toml.h>

#include <algorithm>

#include "core/files.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

Value convert(const toml::node& node) {
    if (const auto* table = node.as_table()) {
        std::vector<std::pair<const toml::key*, const toml::node*>> written;
        for (const auto& [key, value] : *table) written.emplace_back(&key, &value);
        // toml++ keeps the keys of a table sorted by name, so the order in which they were written
        // is restored from their source positions.
        std::ranges::sort(written, [](auto a, auto b) { return a.first->source().begin < b.first->source().begin; });
        Value object = Value::object();
        for (const auto& [key, value] : written) object[std::string(key->str())] = convert(*value);
        return object;
    }
    if (const auto* array = node.as_array()) {
        Value list = Value::array();
        for (const toml::node& element : *array) list.push_back(convert(element));
        return list;
    }
    if (const auto* text = node.as_string()) return text->get();
    if (const auto* whole = node.as_integer()) return whole->get();
    if (const auto* number = node.as_floating_point()) return number->get();
    if (const auto* flag = node.as_boolean()) return flag->get();
    // Dates and times end up here and give an empty value.
    return {};
}

toml::table parse(const fs::path& file, const std::string& shortName) {
    try {
        return toml::parse(readFile(file));
    } catch (const toml::parse_error& error) {
        // The parser's error is restated with the short file name and the line, in the form
        // "art/cats.toml:12: ...".
        throw SourceError(shortName + ":" + std::to_string(error.source().begin.line) + ": " +
                          std::string(error.description()));
    }
}

}  // namespace

Catalogue::Catalogue(const fs::path& root, const std::vector<fs::path>& files) : root_(root) {
    for (const fs::path& file : files) load(file);
}

void Catalogue::load(const fs::path& file) {
    const toml::table document = parse(file, shortName(file));
    // Without a top-level `svg`, "cats.toml" draws from "cats.svg".
    const std::string svg = document["svg"].value_or(file.stem().string() + ".svg");
    const auto rowAt = [&](const toml::node& node, Value fields) {
        return Row(*this, {file, static_cast<int>(node.source().begin.line), svg}, std::move(fields));
    };

    for (const auto& [key, node] : document) {
        const std::string name(key.str());
        if (name == "svg" || name == "defaults") continue;
        if (node.is_array_of_tables()) {
            const toml::table* defaults = document["defaults"][name].as_table();
            for (const toml::node& element : *node.as_array()) {
                Value fields = defaults ? convert(*defaults) : Value::object();
                // The row's own fields are laid over a fresh copy of the defaults, so they win and
                // one row does not affect the next.
                fields.update(convert(element));
                rows_[name].push_back(rowAt(element, std::move(fields)));
            }
        } else if (const auto* section = node.as_table()) {
            for (const auto& [entryName, element] : *section) {
                // An entry that is not a table is wrapped: `speed = 3` becomes {"value": 3}, so
                // lookups get a Row in either case.
                const Row entry =
                    rowAt(element, element.is_table() ? convert(element) : Value{{"value", convert(element)}});
                const auto [first, isNew] = sections_[name].emplace(entryName.str(), entry);
                // emplace() leaves the first entry in place, which lets the message name both
                // places, even if they are in different files.
                if (!isNew) entry.fail(name + " '" + first->first + "' is also given at " + first->second.place());
            }
        } else {
            // A lone value lands here, as does an array that holds anything but tables. The row is
            // built just to report the place.
            rowAt(node, Value::object()).fail("unknown field '" + name + "'");
        }
    }
}

std::string Catalogue::shortName(const fs::path& file) const {
    // Taking the parent keeps the root's own name: with the root "/work/art",
    // "/work/art/cats.toml" becomes "art/cats.toml". A file outside that parent, as a trial may
    // be, is shown by its full path.
    const std::string relative = file.lexically_relative(root_.parent_path());
    return relative.starts_with("..") ? file.string() : relative;
}

const Row* Catalogue::find(const std::string& section, const std::string& name) const {
    const auto entries = sections_.find(section);
    if (entries == sections_.end()) return nullptr;
    const auto found = entries->second.find(name);
    return found == entries->second.end() ? nullptr : &found->second;
}

const Row& Catalogue::entry(const std::string& section, const std::string& name, const Row& user) const {
    const Row* found = find(section, name);
    if (!found) user.fail("no catalogue has [" + section + "." + name + "]");
    return *found;
}

fs::path Catalogue::locate(const std::string& path, const Row& user) const {
    // The folder of the row's catalogue comes first, so a file there hides one of the same name
    // under the root.
    for (const fs::path& folder : {user.origin().file.parent_path(), root_}) {
        if (fs::is_regular_file(folder / path)) return (folder / path).lexically_normal();
    }
    user.fail("there is no file \"" + path + "\"");
}

}  // namespace bake

#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/row.h"

namespace bake {

// All the TOML files of the pack. `[[kind]]` tables are rows; `[section.name]` tables are named entries, which every
// file can use. Nothing here has been expanded yet. Safe to read from many threads.
class Catalogue {
public:
    Catalogue(const std::filesystem::path& root, const std::vector<std::filesystem::path>& files);
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;

    const std::filesystem::path& root() const { return root_; }
    // A source file's path for messages.
    std::string shortName(const std::filesystem::path& file) const;

    using Entries = std::map<std::string, Row>;
    const std::map<std::string, std::vector<Row>>& rowsByKind() const { return rows_; }
    const std::map<std::string, Entries>& sections() const { return sections_; }

    // `[section.name]`, or null. An entry that is not a table is given as the field "value".
    const Row* find(const std::string& section, const std::string& name) const;
    // The same, but fails at `user` when there is none.
    const Row& entry(const std::string& section, const std::string& name, const Row& user) const;

    // A path as written in `user`: from its catalogue's folder, or else from the root. Fails when there is no such
    // file.
    std::filesystem::path locate(const std::string& path, const Row& user) const;

private:
    void load(const std::filesystem::path& file);

    std::filesystem::path root_;
    std::map<std::string, std::vector<Row>> rows_;
    std::map<std::string, Entries> sections_;
};

}  // namespace bake

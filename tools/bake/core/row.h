#pragma once

#include <filesystem>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

// A TOML value. Tables keep the order in which they were written.
using Value = nlohmann::ordered_json;

class Catalogue;

// A fault in the sources whose message already says where it lies.
struct SourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Where a table was written.
struct Origin {
    std::filesystem::path file;  // the catalogue, absolute
    int line = 0;
    std::string svg;  // the drawing that a bare "#id" means there
};

// A table of a catalogue: a row, a named entry, or a table inside one. Getters fail with the file and the line when a
// field is missing or of the wrong type.
class Row {
public:
    Row(const Catalogue& catalogue, Origin origin, Value fields, Value variables = Value::object());

    const Catalogue& catalogue() const { return *catalogue_; }
    const Origin& origin() const { return origin_; }
    const Value& fields() const { return fields_; }
    // The placeholders that this row was filled from.
    const Value& variables() const { return variables_; }

    bool has(std::string_view key) const;
    const Value& value(std::string_view key) const;
    std::string text(std::string_view key) const;
    std::string text(std::string_view key, std::string fallback) const;
    double number(std::string_view key) const;
    double number(std::string_view key, double fallback) const;
    int integer(std::string_view key) const;
    int integer(std::string_view key, int fallback) const;
    bool flag(std::string_view key, bool fallback = false) const;

    // These take one value as a list of one, and a missing field as an empty list.
    std::vector<std::string> texts(std::string_view key) const;
    std::vector<double> numbers(std::string_view key) const;
    std::vector<Row> rows(std::string_view key) const;

    // Other fields with this row's origin and placeholders.
    Row child(Value fields) const;
    // Applies `each`, `let` and `where`, and fills the placeholders from those and from `variables`.
    // The rows that a Kind is given have been through this; named entries have not.
    std::vector<Row> expand(const Value& variables = Value::object()) const;

    void allowOnly(std::initializer_list<std::string_view> keys) const;
    // "assets/spa/tools.toml:12 (soap.png)"
    std::string place() const;
    [[noreturn]] void fail(const std::string& message) const;

private:
    const Catalogue* catalogue_;
    Origin origin_;
    Value fields_;
    Value variables_;
};

}  // namespace bake

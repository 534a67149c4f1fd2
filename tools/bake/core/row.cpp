/*
 * Gives checked access to the fields of one table and derives further rows from it. The typed
 * getters go through `value`, which rejects a missing key, and then check the type, so that a
 * fault ends in `fail` with the row's place in front. `child` and `expand` make new rows that keep
 * the catalogue and origin, which is why a fault in a nested table still points to a line in the
 * sources.
 */
#include "core/row.h"

#include <algorithm>
#include <cmath>

#include "core/catalogue.h"
#include "core/expression.h"
#include "core/family.h"

namespace bake {
namespace {

std::string quoted(std::string_view key) { return "'" + std::string(key) + "'"; }

// The shared body of `texts`, `numbers` and `rows`. `convert` checks each element and fails on a
// bad one, so a list comes back whole or not at all.
template <typename Convert>
auto listOf(const Row& row, std::string_view key, Convert convert) {
    std::vector<std::invoke_result_t<Convert, const Value&>> list;
    if (!row.has(key)) return list;
    const Value& value = row.value(key);
    if (!value.is_array()) {
        list.push_back(convert(value));
        return list;
    }
    for (const Value& element : value) list.push_back(convert(element));
    return list;
}

// Numbers are let through and turned into text, so an unquoted 12 serves where a string is wanted;
// booleans, lists and tables fail.
std::string asText(const Row& row, std::string_view key, const Value& value) {
    if (!value.is_string() && !value.is_number()) row.fail(quoted(key) + " should be a string, not " + value.dump());
    return toText(value);
}

double asNumber(const Row& row, std::string_view key, const Value& value) {
    if (!value.is_number()) row.fail(quoted(key) + " should be a number, not " + value.dump());
    return value.get<double>();
}

}  // namespace

Row::Row(const Catalogue& catalogue, Origin origin, Value fields, Value variables)
    : catalogue_(&catalogue),
      origin_(std::move(origin)),
      fields_(std::move(fields)),
      variables_(std::move(variables)) {}

bool Row::has(std::string_view key) const { return fields_.contains(std::string(key)); }

// The reference points into this row's fields and lives no longer than the row.
const Value& Row::value(std::string_view key) const {
    const auto found = fields_.find(std::string(key));
    if (found == fields_.end()) fail(quoted(key) + " is missing");
    return *found;
}

std::string Row::text(std::string_view key) const { return asText(*this, key, value(key)); }
// The fallback covers only a missing field: one that is present with the wrong type still fails.
std::string Row::text(std::string_view key, std::string fallback) const { return has(key) ? text(key) : fallback; }
double Row::number(std::string_view key) const { return asNumber(*this, key, value(key)); }
double Row::number(std::string_view key, double fallback) const { return has(key) ? number(key) : fallback; }
int Row::integer(std::string_view key, int fallback) const { return has(key) ? integer(key) : fallback; }

int Row::integer(std::string_view key) const {
    const double whole = number(key);
    // The bound of 2e9 lies below the largest 32-bit int, 2147483647, so the cast below cannot
    // overflow. 3.0 passes as 3, while 2.5 fails, and so does NaN, which is unequal to itself.
    if (whole != std::round(whole) || std::abs(whole) > 2e9) fail(quoted(key) + " should be a whole number");
    return static_cast<int>(whole);
}

bool Row::flag(std::string_view key, bool fallback) const {
    if (!has(key)) return fallback;
    if (!value(key).is_boolean()) fail(quoted(key) + " should be true or false");
    return value(key).get<bool>();
}

std::vector<std::string> Row::texts(std::string_view key) const {
    return listOf(*this, key, [&](const Value& value) { return asText(*this, key, value); });
}

std::vector<double> Row::numbers(std::string_view key) const {
    return listOf(*this, key, [&](const Value& value) { return asNumber(*this, key, value); });
}

std::vector<Row> Row::rows(std::string_view key) const {
    return listOf(*this, key, [&](const Value& value) {
        // `child` expects a table, so a bare string or number is turned away first.
        if (!value.is_object()) fail(quoted(key) + " should hold tables, not " + value.dump());
        return child(value);
    });
}

Row Row::child(Value fields) const {
    Value variables = variables_;
    if (fields.contains(kVariablesKey)) {
        // The child's own variables win over the inherited ones: {a: 1, b: 2} updated with {a: 3}
        // gives {a: 3, b: 2}. The key is then erased so that it does not show up as a field, for
        // instance in `allowOnly`.
        variables.update(fields[kVariablesKey]);
        fields.erase(kVariablesKey);
    }
    return {*catalogue_, origin_, std::move(fields), std::move(variables)};
}

std::vector<Row> Row::expand(const Value& variables) const {
    Value scope = variables_;
    // Variables from the caller override the row's own of the same name, and a value that is no
    // table is ignored.
    if (variables.is_object()) scope.update(variables);
    std::vector<Row> rows;
    for (Member& member : expandFamily(*this, scope)) {
        rows.emplace_back(*catalogue_, origin_, std::move(member.fields), std::move(member.variables));
    }
    return rows;
}

void Row::allowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : fields_.items()) {
        if (std::ranges::find(keys, key) == keys.end()) fail("unknown field " + quoted(std::string_view(key)));
    }
}

std::string Row::place() const {
    // Faults in plan.cpp compares messages with this text, so the file and line have to come first
    // and the name after them.
    std::string place = catalogue_->shortName(origin_.file) + ":" + std::to_string(origin_.line);
    if (has("name")) place += " (" + toText(value("name")) + ")";
    return place;
}

void Row::fail(const std::string& message) const { throw SourceError(place() + ": " + message); }

}  // namespace bake

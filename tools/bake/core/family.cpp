/*
 * Turns one row into several by working out sets of placeholders and filling the row's fields once
 * for each set. members() gets the sets, called scopes, from scopesOf(), adds the `let` cells,
 * drops those that `where` rejects and fills the rest. scopesOf() reduces the ways of writing
 * `each` to plain rows of cells, or combines several factors. Filling is recursive: a nested table
 * with its own `each`, `let` or `where` goes back through members() with the outer scope as its
 * start.
 */
#include "core/family.h"

#include <algorithm>
#include <cstdio>

#include "core/catalogue.h"
#include "core/expression.h"

namespace bake {
namespace {

// Each is a table of placeholders.
using Scopes = std::vector<Value>;

constexpr int kMaxTableNesting = 16;

bool isFamilyKey(const std::string& key) { return key == "each" || key == "let" || key == "where"; }

bool isFamily(const Value& value) {
    return value.is_object() && (value.contains("each") || value.contains("let") || value.contains("where"));
}

// "3..1" becomes [3, 2, 1]; anything else stays.
Value unrolled(Value value) {
    if (!value.is_string()) return value;
    const auto& text = value.get_ref<const std::string&>();
    int first = 0;
    int last = 0;
    char more = 0;
    // A third match means trailing text, so "1..3x" stays as it is. At most nine characters are
    // read for each bound, which keeps it within an int.
    if (std::sscanf(text.c_str(), "%9d..%9d%c", &first, &last, &more) != 2) return value;
    Value list = Value::array({first});
    while (first != last) list.push_back(first += first < last ? 1 : -1);
    return list;
}

// Reads list[0], so the list must not be empty.
bool hasHeading(const Value& list) { return list[0].is_array() && !list[0].empty() && list[0][0].is_string(); }

// Tells rows from factors: [{a=1}, {a=2}] shares a column and is two rows, while [{a=[1,2]},
// {b=[3,4]}] shares none and will be combined. Only the first two tables are compared.
bool isListOfRows(const Value& list) {
    if (list.size() < 2 || !list[0].is_object() || !list[1].is_object()) return false;
    for (const auto& [column, cell] : list[0].items()) {
        if (list[1].contains(column)) return true;
    }
    return false;
}

class Expander {
public:
    explicit Expander(const Row& row) : row_(row) {}

    std::vector<Member> members(const Value& fields, const Value& variables) const {
        const bool repeats = fields.contains("each");
        Scopes scopes = repeats ? scopesOf(fields["each"], variables, 0) : Scopes(1, variables);
        std::vector<Member> members;
        for (std::size_t i = 0; i < scopes.size(); ++i) {
            Value& scope = scopes[i];
            // Set before `let` and `where`, so both can use them. Members that `where` drops still
            // count: if the first of three is dropped, the others keep index 1 and 2 with a count
            // of 3.
            if (repeats) scope.update({{"index", i}, {"count", scopes.size()}});
            if (fields.contains("let")) scope = extended(std::move(scope), fields["let"]);
            if (fields.contains("where") && !holds(fields["where"], scope)) continue;
            // Must be done before the scope is moved into the member.
            Value filledFields = filledTable(fields, scope);
            members.push_back({std::move(filledFields), std::move(scope)});
        }
        return members;
    }

private:
    static bool holds(const Value& condition, const Value& scope) {
        if (!condition.is_string()) return isTrue(condition);
        const auto& text = condition.get_ref<const std::string&>();
        // A condition may be written bare or in braces: "n > 2" and "{n > 2}" mean the same.
        return isTrue(text.starts_with('{') ? interpolate(text, scope) : evaluate(text, scope));
    }

    Value filled(const Value& value, const Value& scope) const {
        if (value.is_string()) return interpolate(value.get_ref<const std::string&>(), scope);
        // A lone family is treated as a list of one, so the field becomes a list even if there is
        // only one member, or none.
        if (isFamily(value)) return filled(Value::array({value}), scope);
        if (value.is_object()) return filledTable(value, scope);
        if (!value.is_array()) return value;

        Value list = Value::array();
        for (const Value& element : value) {
            if (!isFamily(element)) {
                list.push_back(filled(element, scope));
                continue;
            }
            // The members are spliced into the surrounding list: a plain element beside a family
            // of three gives four elements, not two.
            for (Member& member : members(element, scope)) {
                member.fields[kVariablesKey] = std::move(member.variables);
                list.push_back(std::move(member.fields));
            }
        }
        return list;
    }

    Value filledTable(const Value& table, const Value& scope) const {
        Value result = Value::object();
        for (const auto& [key, value] : table.items()) {
            // Keys may hold placeholders too. If two of them come out the same, the later value
            // replaces the earlier one.
            if (!isFamilyKey(key)) result[toText(interpolate(key, scope))] = filled(value, scope);
        }
        return result;
    }

    // Each cell sees the ones before it.
    Value extended(Value scope, const Value& cells) const {
        if (!cells.is_object()) row_.fail(cells.dump() + " should be a table of placeholders");
        for (const auto& [column, cell] : cells.items()) {
            // The cell is filled before its column is set, so n = "{n + 1}" reads the outer n.
            Value value = filled(cell, scope);
            scope[column] = std::move(value);
        }
        return scope;
    }

    Scopes scopesOf(const Value& each, const Value& scope, int depth) const {
        if (depth > kMaxTableNesting) row_.fail("a table is made of itself");
        if (each.is_string()) {
            const Value name = filled(each, scope);
            // A placeholder such as "{sizes}" may give a list or table directly, which is then
            // used as if written in place. The depth grows here as well, so a chain of references
            // ends with an error.
            if (!name.is_string()) return scopesOf(name, scope, depth + 1);
            const Row& table = row_.catalogue().entry("table", name, row_);
            // An entry that is not a table arrives as the single field "value" and has to be
            // unwrapped to get at its list.
            const bool wrapped = table.fields().size() == 1 && table.has("value");
            return scopesOf(wrapped ? table.value("value") : table.fields(), scope, depth + 1);
        }
        if (each.is_object()) return fromRows(rowsOfColumns(each, scope), scope);
        if (!each.is_array()) row_.fail("'each' should be a table, a list or the name of a table");
        // An empty list gives no members. It has to be caught before hasHeading().
        if (each.empty()) return {};
        if (hasHeading(each)) return fromRows(rowsUnderHeading(each), scope);
        if (isListOfRows(each)) return fromRows(each, scope);

        // Each factor is expanded inside each combination so far, so it can use the placeholders
        // of earlier factors, and the last one varies fastest. With a = 1, 2 and b = 3, 4 the
        // order is (1, 3), (1, 4), (2, 3), (2, 4). An empty factor leaves nothing.
        Scopes combinations(1, scope);
        for (const Value& factor : each) {
            Scopes next;
            for (const Value& outer : combinations) {
                std::ranges::move(scopesOf(factor, outer, depth + 1), std::back_inserter(next));
            }
            combinations = std::move(next);
        }
        return combinations;
    }

    Scopes fromRows(const Value& rows, const Value& scope) const {
        Scopes scopes;
        for (const Value& cells : rows) scopes.push_back(extended(scope, cells));
        return scopes;
    }

    // [["name", "size"], ["a", 1]] gives one row with name "a" and size 1. A heading alone gives
    // no rows.
    Value rowsUnderHeading(const Value& list) const {
        const Value& heading = list[0];
        Value rows = Value::array();
        for (auto line = list.begin() + 1; line != list.end(); ++line) {
            if (!line->is_array() || line->size() != heading.size()) {
                row_.fail(line->dump() + " does not match the heading " + heading.dump());
            }
            Value& cells = rows.emplace_back(Value::object());
            for (std::size_t i = 0; i < heading.size(); ++i) cells[toText(heading[i])] = (*line)[i];
        }
        return rows;
    }

    // A column that is one value holds for every row.
    Value rowsOfColumns(Value columns, const Value& scope) const {
        std::optional<std::size_t> length;
        for (Value& column : columns) {
            // A column written as text is filled from the outer scope alone and cannot see its
            // neighbours. The elements of a list column are filled later, in extended(), where the
            // columns before them are known.
            if (column.is_string()) column = unrolled(filled(column, scope));
            if (!column.is_array()) continue;
            if (length && *length != column.size()) {
                row_.fail("the columns of 'each' differ in length; for every combination write [{...}, {...}]");
            }
            length = column.size();
        }
        Value rows = Value::array();
        // With a = "1..3" and b = "x" there are three rows, each with b = "x". If no column is a
        // list there is one row; an empty list gives none.
        for (std::size_t i = 0; i < length.value_or(1); ++i) {
            Value& cells = rows.emplace_back(Value::object());
            for (const auto& [name, column] : columns.items()) cells[name] = column.is_array() ? column[i] : column;
        }
        return rows;
    }

    const Row& row_;
};

}  // namespace

std::vector<Member> expandFamily(const Row& row, const Value& variables) {
    try {
        return Expander(row).members(row.fields(), variables);
    } catch (const SourceError&) {
        // Passed on unchanged, so that it is not reported a second time as a fault of this row.
        throw;
    } catch (const std::exception& error) {
        row.fail(error.what());
    }
}

}  // namespace bake

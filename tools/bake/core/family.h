#pragma once

#include <vector>

#include "core/row.h"

namespace bake {

// A table inside a row that had its own `each` or `let` keeps their placeholders under this key, for Row::child().
inline constexpr char kVariablesKey[] = "$variables";

struct Member {
    Value fields;
    Value variables;
};

// The members of the family that the row's `each`, `let` and `where` describe, with their placeholders filled.
std::vector<Member> expandFamily(const Row& row, const Value& variables);

}  // namespace bake

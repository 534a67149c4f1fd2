#pragma once

#include <string>
#include <string_view>

#include "core/row.h"

namespace bake {

// The little language of placeholders, which docs/assets.md describes. Faults throw std::runtime_error.
Value evaluate(std::string_view expression, const Value& variables);

// Fills the {placeholders} of `text`. A text that is one placeholder gives that value, of whatever type.
Value interpolate(std::string_view text, const Value& variables);

// False for false, 0, and an empty string or list.
bool isTrue(const Value& value);
std::string toText(const Value& value);

}  // namespace bake

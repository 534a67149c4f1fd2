#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/label.h"

namespace mq {

namespace detail {
inline std::string toText(int number) { return std::to_string(number); }
inline std::string toText(std::string_view text) { return std::string(text); }
std::string fillIn(std::string_view format, std::initializer_list<std::string> values);
}  // namespace detail

/// Puts the numbers and texts in place of each "%d" and "%s" in turn.
std::string getFormatedString(std::string_view format, const auto&... values) {
    return detail::fillIn(format, {detail::toText(values)...});
}

/// The format with each number from `first` to `last`; `step` may be negative.
std::vector<std::string> numbered(std::string_view format, int first, int last, int step = 1);

/// Types the text on the label: byte k of n is due at `startDelay` + k × `seconds` ÷ n, and a character shows when its
/// last byte is due. From the first character on, the label has the font size and the line breaks of the whole text,
/// and each line stands where it stands once all is typed. It is an action of the label, which is not cleared first.
void typeText(Label* label, const std::string& text, float seconds, float startDelay = 0);

}  // namespace mq

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/text/font.h"

namespace mq {

struct Line {
    std::u32string text;
    /// As a share of the font size.
    float width = 0;
    /// Where in the text it begins.
    std::size_t start = 0;
};

/// What is not valid becomes a question mark.
std::u32string decodeUtf8(std::string_view text);

/// Breaks at line feeds and, where a line would be wider than `width` (a share of the font size), at spaces. Only a
/// word that is too wide by itself is broken within.
std::vector<Line> breakLines(std::u32string_view text, Font& font, float width);

}  // namespace mq

/*
 * Decodes UTF-8 and splits the characters into lines that fit a width, measured like the font in
 * shares of its size.
 */
#include "platform/text/lines.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace mq {
namespace {

float widthOf(std::u32string_view text, Font& font) {
    float width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) width += font.advance(text[i], i + 1 < text.size() ? text[i + 1] : 0);
    return width;
}

/// How many characters of a paragraph go into its first line.
std::size_t firstLineLength(std::u32string_view text, Font& font, float width) {
    float pen = 0;
    std::size_t wordStart = 0;
    // Spaces never cause a break and may hang over the edge. With characters 1 wide and a width of
    // 5, "aaa bbb" overflows at the second "b" and breaks after the space, at 4. The check `i > 0`
    // guarantees at least one character, without which `breakLines` would never end.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == U' ') {
            wordStart = i + 1;
        } else if (i > 0 && pen + font.advance(text[i], 0) > width) {
            return wordStart > 0 ? wordStart : i;
        }
        pen += font.advance(text[i], i + 1 < text.size() ? text[i + 1] : 0);
    }
    return text.size();
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    const auto continues = [](char byte) { return (byte & 0xc0) == 0x80; };
    std::u32string characters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<std::uint8_t>(text[i++]);
        // The leading ones give the sequence length: 0 for ASCII, 1 for a stray continuation byte.
        // For "é", C3 A9, the lead leaves 3, and 3 << 6 | 0x29 is E9.
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7f >> length);
        int missing = std::max(length - 1, 0);
        // A byte that does not continue the sequence is left unread and starts the next character.
        for (; missing > 0 && i < text.size() && continues(text[i]); --missing) {
            character = character << 6 | (text[i++] & 0x3f);
        }
        // A text that is typed out byte by byte may end within a character.
        if (missing > 0 && i == text.size()) break;
        if (missing > 0 || length == 1 || length > 4) character = U'?';
        if (character == U'\t') character = U' ';
        // Other control characters vanish, so a carriage return before a line feed adds nothing.
        if (character >= U' ' || character == U'\n') characters += character;
    }
    return characters;
}

std::vector<Line> breakLines(std::u32string_view text, Font& font, float width) {
    std::vector<Line> lines;
    if (text.empty()) return lines;
    // `<=` lets a text that ends in a line feed have an empty last line.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(U'\n', start), text.size());
        std::u32string_view rest = text.substr(start, end - start);
        do {
            std::u32string_view line = rest.substr(0, firstLineLength(rest, font, width));
            const auto lineStart = static_cast<std::size_t>(rest.data() - text.data());
            // Cut off before trimming, so the spaces at the break do not open the next line.
            rest.remove_prefix(line.size());
            while (line.ends_with(U' ')) line.remove_suffix(1);
            lines.push_back({std::u32string(line), widthOf(line, font), lineStart});
        } while (!rest.empty());
        start = end + 1;
    }
    return lines;
}

}  // namespace mq

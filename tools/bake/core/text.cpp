/*
 * Small text helpers for trimming, splitting, printing numbers and escaping XML.
 */
#include "core/text.h"

#include <algorithm>
#include <cstdio>

namespace bake {

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    // Text of blanks alone ends here, since substr would throw on a start of npos.
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size();) {
        // Without a further separator the search gives npos, which min turns into the end of the
        // text, so the last piece is kept and the loop ends.
        const auto end = std::min(text.find_first_of(separators, start), text.size());
        if (const auto piece = trimmed(text.substr(start, end - start)); !piece.empty()) pieces.emplace_back(piece);
        start = end + 1;
    }
    return pieces;
}

std::string formatNumber(double number, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, number);
    std::string text = buffer;
    // Zeros are cut only behind a decimal point: 1.500000 becomes "1.5" and 2.000000 becomes "2",
    // but 100 with no decimals stays "100".
    if (text.find('.') != text.npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    // A tiny negative such as -0.0000001 rounds to "-0.000000" and is cut down to "-0".
    return text == "-0" ? "0" : text;
}

// Single quotes pass unchanged, so the result suits element text and double-quoted attributes.
std::string escapeXml(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

}  // namespace bake

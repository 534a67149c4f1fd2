#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bake {

inline constexpr std::string_view kBlanks = " \t\r\n";

std::string_view trimmed(std::string_view text);
// The trimmed pieces between any of the separators, without the empty ones.
std::vector<std::string> split(std::string_view text, std::string_view separators = kBlanks);
// Without trailing zeros.
std::string formatNumber(double number, int decimals = 6);
std::string escapeXml(std::string_view text);

}  // namespace bake

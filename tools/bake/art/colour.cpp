/*
 * Reads colours from SVG-style text, writes them back and derives lighter and darker shades.
 * Parsing brings each accepted hex form to eight digits before splitting it into channels from 0
 * to 1; writing clamps and rounds them to bytes again. Both shades go through one linear mix that
 * keeps the alpha of the colour it starts from.
 */
#include "art/colour.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace bake {
namespace {

constexpr Colour kPlum{0.24, 0.06, 0.24};
constexpr Colour kCream{1.0, 0.99, 0.97};

Colour mixed(const Colour& a, const Colour& b, double amount) {
    return {std::lerp(a.red, b.red, amount), std::lerp(a.green, b.green, amount), std::lerp(a.blue, b.blue, amount),
            a.alpha};
}

int toByte(double channel) { return static_cast<int>(std::lround(std::clamp(channel, 0.0, 1.0) * 255)); }

}  // namespace

std::optional<Colour> Colour::parse(std::string_view text) {
    if (text == "none") return Colour{.alpha = 0};
    if (!text.starts_with('#')) return std::nullopt;
    std::string digits(text.substr(1));
    // Short forms grow in two steps: "#f80" becomes "ff8800" and then "ff8800ff", so a missing
    // alpha means opaque.
    if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() == 6) digits += "ff";

    unsigned packed = 0;
    const char* end = digits.data() + digits.size();
    // Comparing the end pointer turns down text with a stray character after valid digits, such as
    // "#12345g".
    if (digits.size() != 8 || std::from_chars(digits.data(), end, packed, 16).ptr != end) return std::nullopt;
    const auto channel = [packed](int shift) { return (packed >> shift & 0xff) / 255.0; };
    return Colour{channel(24), channel(16), channel(8), channel(0)};
}

std::string Colour::css() const {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x%02x", toByte(red), toByte(green), toByte(blue), toByte(alpha));
    // Nine characters keep the alpha pair, seven drop it for an opaque colour.
    return std::string(buffer, alpha < 1 ? 9 : 7);
}

Colour Colour::darkened(double amount) const {
    // A power deepens the weak channels most, so the shade is richer than the colour and not muddier.
    const double power = 1 + 1.3 * amount;
    const Colour richer{std::pow(red, power), std::pow(green, power), std::pow(blue, power), alpha};
    // Its alpha stays at the default 1, which has no effect because the mix takes alpha from
    // `richer`.
    const Colour shadow{kPlum.red * richer.red, kPlum.green * richer.green, std::min(kPlum.blue, richer.blue)};
    return mixed(richer, shadow, amount);
}

Colour Colour::lightened(double amount) const { return mixed(*this, kCream, amount); }

}  // namespace bake

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bake {

// Channels from 0 to 1.
struct Colour {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    // "#rgb", "#rrggbb", "#rrggbbaa" or "none".
    static std::optional<Colour> parse(std::string_view text);
    std::string css() const;

    // Shadows lean towards plum and highlights towards cream, which keeps both from looking grey.
    Colour darkened(double amount) const;
    Colour lightened(double amount) const;
};

}  // namespace bake

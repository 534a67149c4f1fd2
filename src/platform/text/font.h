#pragma once

#include <compare>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/render/texture.h"

namespace mq {

/// A white picture of one character, to be tinted.
struct Glyph {
    /// Null for a character that shows nothing.
    TexturePtr texture;
    /// From the pen's place on the baseline.
    Rect area;
};

/// A TrueType font. Its measures are shares of the font size, so they hold for every size.
class Font {
public:
    /// By file name, or by a system font's name. Null, and logged, if it is missing or damaged. Fonts stay for good.
    static Font* find(const std::string& name, bool bold);

    Font(const std::string& fileBytes, bool bold);
    ~Font();

    float ascent() const;
    float lineHeight() const;
    /// How far the pen moves for the character, when `next` follows it (0: nothing).
    float advance(char32_t character, char32_t next);

    /// In design units.
    struct Cut {
        float size = 0;
        /// How far the ink reaches beyond the character's own shape.
        float spread = 0;
        float blur = 0;

        auto operator<=>(const Cut&) const = default;
    };
    Glyph glyph(char32_t character, Cut cut);

private:
    struct Faces;

    Glyph rasterise(char32_t character, Cut cut);

    std::unique_ptr<Faces> faces_;
    std::unordered_map<std::uint64_t, float> advances_;
    std::map<std::pair<char32_t, Cut>, Glyph> glyphs_;
};

}  // namespace mq

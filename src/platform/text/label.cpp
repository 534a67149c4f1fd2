/*
 * Turns a label's text into positioned glyph pictures and paints them. The setters only drop the
 * cached layout; `layout()` rebuilds it when a size or a drawing needs it, breaking the text into
 * lines and shrinking the font if the style asks for that. The first draw after that fills the
 * stamps, one pass over the text for each coat. Tint and opacity are applied at painting, so
 * changing them rebuilds nothing.
 */
#include "platform/text/label.h"

#include <algorithm>
#include <utility>

#include "platform/render/painter.h"
#include "platform/text/lines.h"

namespace mq {
namespace {

/// Shares of the font size.
constexpr float kGlowSpread = 0.04f;
constexpr float kGlowBlur = 0.12f;

/// How much of the spare room lies before the text.
float shareBefore(Align align) { return align == Align::Left ? 0 : align == Align::Centre ? 0.5f : 1; }
float shareBefore(VAlign align) { return align == VAlign::Top ? 0 : align == VAlign::Centre ? 0.5f : 1; }

// 255 in the tint leaves a channel as it is; 200 under a tint of 128 becomes 100, rounded down.
Color tinted(Color color, Color tint) {
    const auto mix = [](int a, int b) { return static_cast<std::uint8_t>(a * b / 255); };
    return {mix(color.r, tint.r), mix(color.g, tint.g), mix(color.b, tint.b)};
}

/// The whole text, once, in one colour.
struct Coat {
    Color color;
    Font::Cut cut;
    Point offset;
};

/// Back to front.
std::vector<Coat> coatsOf(const TextStyle& style, float size) {
    const float outline = std::max(style.outline.width, 0.0f);
    std::vector<Coat> coats;
    // Shadow and glow start from the outline's spread, so they surround the outlined shape. At
    // size 50 without an outline, the glow spreads by 2 and blurs by 6.
    if (style.shadow) coats.push_back({style.shadow->color, {size, outline}, style.shadow->offset});
    if (style.glow) coats.push_back({*style.glow, {size, outline + size * kGlowSpread, size * kGlowBlur}});
    if (outline > 0) coats.push_back({style.outline.color, {size, outline}});
    coats.push_back({style.color, {size}});
    return coats;
}

}  // namespace

struct Label::Layout {
    struct Stamp {
        Glyph glyph;
        Color color;
    };

    float fontSize = 0;
    /// All of the text, also while it is being typed.
    std::vector<Line> lines;
    Size extent;
    /// Of a typed text: how many of its characters show, each where it stands once all of them show.
    std::size_t shown = std::u32string::npos;
    /// Made when the label is first drawn.
    std::optional<std::vector<Stamp>> stamps;

    void flow(std::u32string_view text, Font& font, float size, float boxWidth) {
        fontSize = size;
        // Line breaking works in shares of the font size: a box 200 wide at size 20 gives 10.
        // Without a box width, only line feeds break.
        lines = breakLines(text, font, boxWidth > 0 ? boxWidth / size : INFINITY);
        measure(font);
    }

    void measure(Font& font) {
        extent = {0, static_cast<float>(lines.size()) * font.lineHeight() * fontSize};
        for (const Line& line : lines) extent.width = std::max(extent.width, line.width * fontSize);
    }

    void addCoat(const Coat& coat, Font& font, const TextStyle& style, Size box) {
        // The y axis points up, so lines go down by subtraction. A text 40 high, centred in a box
        // of 100, has its top at 70; one taller than the box spills evenly at both ends.
        float baseline =
            box.height - (box.height - extent.height) * shareBefore(style.valign) - font.ascent() * fontSize;
        for (const Line& line : lines) {
            Point pen = Point{(box.width - line.width * fontSize) * shareBefore(style.align), baseline} + coat.offset;
            for (std::size_t i = 0; i < line.text.size(); ++i) {
                // Lines are in text order, so the first hidden character ends the whole coat.
                if (line.start + i >= shown) return;
                Glyph glyph = font.glyph(line.text[i], coat.cut);
                glyph.area.origin = glyph.area.origin + pen;
                // A space has no texture and leaves no stamp, but still moves the pen below.
                if (glyph.texture) stamps->push_back({std::move(glyph), coat.color});
                // At the last character, `i + 1` reads the string's terminating 0, which means
                // that nothing follows.
                pen.x += font.advance(line.text[i], line.text[i + 1]) * fontSize;
            }
            baseline -= font.lineHeight() * fontSize;
        }
    }
};

Label::Label(std::string text, TextStyle style, Point position) : text_(std::move(text)) {
    setStyle(std::move(style));
    setAnchor({0.5f, 0.5f});
    setPosition(position);
}

// Defined here because destroying `layout_` needs the complete `Layout`.
Label::~Label() = default;

void Label::setText(std::string text) {
    // Equal text is not enough: after typing, the layout still belongs to the whole text.
    if (text == text_ && whole_.empty()) return;
    text_ = std::move(text);
    whole_.clear();
    wholeFontSize_ = 0;
    layout_.reset();
}

void Label::setTypedText(std::string whole, std::size_t shownBytes) {
    std::string shown = whole.substr(0, shownBytes);
    if (shown == text_ && whole == whole_) return;
    // The fitted size survives typing steps and is forgotten only when the whole text changes.
    if (whole != whole_) wholeFontSize_ = 0;
    text_ = std::move(shown);
    whole_ = std::move(whole);
    layout_.reset();
}

void Label::setStyle(TextStyle style) {
    style_ = std::move(style);
    font_ = Font::find(style_.font, style_.bold);
    wholeFontSize_ = 0;
    layout_.reset();
}

bool Label::boxGivesSize() const {
    return style_.box.width > 0 && style_.box.height > 0 && style_.overflow != Overflow::Grow;
}

Size Label::size() const {
    if (boxGivesSize()) return style_.box;
    const Size text = textSize();
    const bool followsHeight = style_.box.height <= 0 || style_.overflow == Overflow::Grow;
    return {style_.box.width > 0 ? style_.box.width : text.width, followsHeight ? text.height : style_.box.height};
}

Size Label::textSize() const { return layout().extent; }

Label::Layout& Label::layout() const {
    if (layout_) return *layout_;
    layout_ = std::make_unique<Layout>();
    // The empty layout is kept too, so the extent is 0. A size of 0 must not reach the division in
    // `flow`.
    if (!font_ || !(style_.size > 0)) return *layout_;
    const std::u32string text = decodeUtf8(whole_.empty() ? text_ : whole_);
    layout_->flow(text, *font_, wholeFontSize_ > 0 ? wholeFontSize_ : style_.size, style_.box.width);
    const bool shrinks = style_.overflow == Overflow::Shrink && style_.box.height > 0;
    // Each step breaks the lines anew, as a smaller font fits more on a line. The loop never goes
    // below size 1, so a text may still be too tall.
    while (shrinks && layout_->extent.height > style_.box.height && layout_->fontSize >= 2) {
        layout_->flow(text, *font_, layout_->fontSize - 1, style_.box.width);
    }
    if (!whole_.empty()) {
        wholeFontSize_ = layout_->fontSize;
        // Counts characters, not bytes: with two bytes of "né" shown, the half-typed "é" is
        // dropped and the count is 1.
        layout_->shown = decodeUtf8(text_).size();
    }
    return *layout_;
}

void Label::draw(Painter& painter, const Transform& toWorld) {
    const int opacity = shownOpacity();
    if (!font_ || opacity == 0) return;
    Layout& laidOut = layout();
    if (!laidOut.stamps) {
        laidOut.stamps.emplace();
        for (const Coat& coat : coatsOf(style_, laidOut.fontSize)) laidOut.addCoat(coat, *font_, style_, size());
    }
    const Color tint = shownColor();
    for (const auto& [glyph, color] : *laidOut.stamps) {
        // The texture can be dereferenced because `addCoat` keeps no stamp without one.
        painter.picture(glyph.texture, {{}, textures::sizeOf(*glyph.texture)}, glyph.area, toWorld,
                        {tinted(color, tint), opacity});
    }
}

}  // namespace mq

#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/scene/node.h"

namespace mq {

class Font;

enum class Align { Left, Centre, Right };
enum class VAlign { Top, Centre, Bottom };

/// What happens to a text that is too tall for its box.
enum class Overflow {
    Spill,
    /// The label's height follows the text.
    Grow,
    Shrink,
};

struct Outline {
    Color color = kBlack;
    float width = 0;
};

struct Shadow {
    Color color = kBlack;
    Point offset{2, -2};
};

struct TextStyle {
    /// A TrueType file of the pack or, without an extension, the name of a system font.
    std::string font;
    float size = 12;
    Color color = kWhite;
    /// Lines wrap at its width. A side of 0 follows the text.
    Size box;
    Align align = Align::Left;
    VAlign valign = VAlign::Top;
    Overflow overflow = Overflow::Spill;
    bool bold = false;
    Outline outline;
    std::optional<Shadow> shadow;
    std::optional<Color> glow;
};

/// UTF-8 text, anchored at its centre. It is laid out and rasterised only when it is measured or drawn.
class Label : public Node {
public:
    Label(std::string text, TextStyle style, Point position = {});
    ~Label() override;

    /// What shows: all of the text, or the part of it that has been typed.
    const std::string& text() const { return text_; }
    void setText(std::string text);
    /// Shows the first bytes of the text where they stand in the whole of it: in the font size that fits all of it,
    /// broken where its lines break, and each line where it stands once all is shown, however the label is aligned. A
    /// character shows once all of its bytes do.
    void setTypedText(std::string whole, std::size_t shownBytes);
    const TextStyle& style() const { return style_; }
    void setStyle(TextStyle style);

    Size size() const override;
    /// The room that the lines really take, which may be more than the box; of a typed text, all of its lines.
    Size textSize() const;

protected:
    void draw(Painter& painter, const Transform& toWorld) override;

private:
    struct Layout;

    Layout& layout() const;
    /// Only if the text does not decide a side.
    bool boxGivesSize() const;

    std::string text_;
    std::string whole_;  ///< Of a typed text; empty otherwise.
    /// The font size of the whole typed text once it is known, so that no character has to fit the whole again.
    mutable float wholeFontSize_ = 0;
    TextStyle style_;
    Font* font_ = nullptr;  ///< Null if it is missing.
    mutable std::unique_ptr<Layout> layout_;
};

}  // namespace mq

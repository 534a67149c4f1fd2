/*
 * Checks how labels lay out, shrink, type and decorate their text, both by the sizes they report
 * and by the box of coloured pixels in a snapshot. Tests set the shared style first and then add
 * labels, which are centred on one fixed box. Many expected sizes are taken from other labels in
 * the same font, so few font measures are written down. A label stays in the scene until it is
 * removed, so a test that takes several snapshots removes or changes the earlier ones.
 */
#include "platform/text/label.h"

#include "platform/drawing_fixture.h"

namespace mq {
namespace {

using testing::ElementsAre;

class Text : public Drawing {
protected:
    static constexpr Rect kBox{{100, 100}, {300, 200}};
    // Reaches 100 units past the box on every side, so ink that strays out of the box is still
    // found.
    static constexpr Rect kRegion{{}, {500, 400}};

    Label* addLabel(const std::string& text) { return scene->add<Label>(text, style, kBox.centre()); }

    TextStyle style{.font = "arialbd.ttf", .size = 40, .box = kBox.size};
};

TEST_F(Text, IsAlignedInItsBox) {
    struct Case {
        Align align;
        VAlign valign;
        Point share;  ///< Of the spare room: how much lies to the left and below.
    };
    // Left and top means no spare room to the left and all of it below, hence a share of 0 and 1.
    for (const Case& each : {Case{Align::Left, VAlign::Top, {0, 1}},
                             {Align::Centre, VAlign::Centre, {0.5, 0.5}},
                             {Align::Right, VAlign::Bottom, {1, 0}}}) {
        style.align = each.align;
        style.valign = each.valign;
        Label* label = addLabel("HH");
        const Size text = label->textSize();
        // A text of 60 by 40 would leave 240 by 160 spare; top left then puts its origin 0 across
        // and 160 up from the box's own.
        const Point spare{(kBox.size.width - text.width) * each.share.x,
                          (kBox.size.height - text.height) * each.share.y};
        // Capitals lie near the middle of their line, and are about 0.7 of the font size high.
        const Rect ink = shoot().boxOf(kLit, kRegion);
        EXPECT_LT(distance(ink.centre(), kBox.origin + spare + text.centre()), 2);
        EXPECT_NEAR(ink.size.height, 27.5, 1.5);
        label->removeFromParent();
    }
}

TEST_F(Text, WrapsAtSpacesAndLineFeedsAndWithinAWordOnlyIfItMust) {
    // With an empty box nothing wraps, so this gives the natural width of one word and the height
    // of one line.
    style.box = {};
    const Size word = addLabel("HHHHHH")->size();
    style.box = kBox.size;
    style.overflow = Overflow::Grow;
    // The empty line between two line feeds counts as a line, and the spaces at the end must not
    // widen the text. The label grows in height only and keeps the width of its box.
    for (const auto& [text, lines] : std::vector<std::pair<std::string, int>>{
             {"HHHHHH HHHHHH", 2}, {"H H\n\nHHHHHH  ", 3}, {"HHHHHH HHHHHH HHHHHH HHHHHH HHHHHH", 5}}) {
        const Label* label = addLabel(text);
        EXPECT_FLOAT_EQ(label->textSize().width, word.width) << text;
        EXPECT_FLOAT_EQ(label->size().height, lines * word.height) << text;
        EXPECT_EQ(label->size().width, kBox.size.width);
    }
    // With no space to break at, the word itself has to be split.
    EXPECT_FLOAT_EQ(addLabel(std::string(15, 'H'))->textSize().height, 2 * word.height);
}

TEST_F(Text, ShrinksOnlyWhileItIsTooLongForItsBox) {
    style.overflow = Overflow::Shrink;
    std::string speech;
    for (int i = 0; i < 16; ++i) speech += "HELLO ";
    Label* label = addLabel(speech);
    const Rect ink = shoot().boxOf(kLit, kRegion);
    EXPECT_TRUE(kBox.contains(ink.origin) && kBox.contains({ink.right(), ink.top()}));
    // Ink over at least 150 of the box's 200 units shows that the text shrank no further than it
    // had to.
    EXPECT_GT(ink.size.height, 150);

    // The same label must return to full size, so the earlier shrinking may not stick.
    label->setText("H");
    EXPECT_NEAR(shoot().boxOf(kLit, kRegion).size.height, 27.5, 1.5);
}

TEST_F(Text, ATypedTextHasTheFontSizeAndLineBreaksOfItsWholeFromItsFirstCharacter) {
    style.overflow = Overflow::Shrink;
    // Six lines at size 40 are higher than the box's 200, so the whole text has to shrink. Its
    // first letter alone would fit at full size.
    const std::string column = "H\nH\nH\nH\nH\nH";
    const Size whole = addLabel(column)->textSize();
    Label* typed = addLabel(" ");
    typed->setTypedText(column, 1);
    // text() gives only what is typed so far, while textSize() already answers for the whole.
    EXPECT_EQ(typed->text(), "H");
    EXPECT_EQ(typed->textSize(), whole);

    // The second word does not fit beside the first, though its beginning would.
    style.box = {};
    const float word = addLabel("HHHH")->textSize().width;
    const Size line = addLabel("HHHH HH")->textSize();
    // The width lies halfway between that of "HHHH HH" and that of "HHHH HHHH", so the beginning
    // of the second word fits on the first line but the full word does not.
    style.box = {(line.width + addLabel("HHHH HHHH")->textSize().width) / 2, 0};
    style.overflow = Overflow::Grow;
    typed = addLabel(" ");
    // These show "HHHH H" and "HHHH HH". Either would fit on one line, yet both must already stand
    // on two, or the word would jump down as it is typed.
    for (const std::size_t bytes : {6, 7}) {
        typed->setTypedText("HHHH HHHH", bytes);
        EXPECT_FLOAT_EQ(typed->textSize().width, word) << bytes;
        EXPECT_FLOAT_EQ(typed->textSize().height, 2 * line.height) << bytes;
    }
    // Set as a text of its own, the same seven characters have no longer whole to follow and take
    // one line.
    typed->setText("HHHH HH");
    EXPECT_EQ(typed->textSize(), line);
}

// What shows of a later line is what has been typed of it, counted from the start of the text.
TEST_F(Text, EachTypedLineShowsOnlyWhatIsTypedOfItWhereItStandsOnceAllIsTyped) {
    style.overflow = Overflow::Shrink;
    const std::string text = "HHHHHH\nHH";
    for (const auto& [align, valign] :
         {std::pair{Align::Left, VAlign::Top}, {Align::Centre, VAlign::Centre}, {Align::Right, VAlign::Bottom}}) {
        style.align = align;
        style.valign = valign;
        Label* label = addLabel(" ");
        label->setTypedText(text, text.size());
        const Rect whole = shoot().boxOf(kLit, kRegion);
        // The middle of the two-line ink divides the lines, so the region below it holds the
        // second line alone.
        const Rect below{{}, {kRegion.size.width, whole.centre().y}};
        const Rect secondLine = shoot().boxOf(kLit, below);

        label->setTypedText(text, 1);
        const Rect first = shoot().boxOf(kLit, kRegion);
        EXPECT_NEAR(first.left(), whole.left(), 1) << label->text();
        EXPECT_NEAR(first.top(), whole.top(), 1) << label->text();
        // The first seven bytes end with the line feed, so nothing of the second line may show
        // yet.
        label->setTypedText(text, text.find('\n') + 1);
        EXPECT_EQ(shoot().boxOf(kLit, below).size.width, 0) << label->text();
        // One of the second line's two letters shows. It must stand where it will in the end, not
        // be centred or pushed right by itself, and its width must be well under that of both.
        label->setTypedText(text, text.size() - 1);
        const Rect typed = shoot().boxOf(kLit, below);
        EXPECT_NEAR(typed.left(), secondLine.left(), 1) << label->text();
        EXPECT_NEAR(typed.bottom(), secondLine.bottom(), 1) << label->text();
        EXPECT_LT(typed.size.width, 0.6f * secondLine.size.width) << label->text();
        label->removeFromParent();
    }
}

TEST_F(Text, TheOutlineSurroundsItAndTheShadowAndGlowLieBehind) {
    style.outline = {{255, 0, 0}, 3};
    style.shadow = {{0, 0, 255}, {6, -6}};
    Label* label = addLabel("H");
    const Shot shot = shoot();
    const Rect fill = shot.boxOf(kLit, kRegion), outline = shot.boxOf(kRed, kRegion);
    // An outline of 3 adds 3 on each side, so the width grows by 6 and the centre stays.
    EXPECT_LT(distance(outline.centre(), fill.centre()), 0.8);
    EXPECT_NEAR(outline.size.width, fill.size.width + 6, 1);
    // The shadow is cast by the outlined letter and shifted 6 right and 6 down, y counting up, so
    // blue shows 6 beyond the red on those two sides.
    EXPECT_NEAR(shot.boxOf(kBlue, kRegion).right(), outline.right() + 6, 1);
    EXPECT_NEAR(shot.boxOf(kBlue, kRegion).bottom(), outline.bottom() - 6, 1);

    // This style names neither outline nor shadow, so only the glow surrounds the letter. The fill
    // measured before still holds, as font, size and box are the same.
    label->setStyle({.font = style.font, .size = style.size, .box = style.box, .glow = Color{0, 255, 0}});
    const Shot glowing = shoot();
    // Reads the green at a gap to the left of the letter, halfway up. The glow must fade from 2 to
    // 4 units and be gone by 10.
    const auto glowAt = [&](int gap) { return glowing.at(fill.left() - gap, fill.centre().y).g; };
    EXPECT_GT(glowAt(2), glowAt(4));
    EXPECT_GT(glowAt(4), 0);
    EXPECT_EQ(glowAt(10), 0);
}

TEST_F(Text, ReadsUtf8AndWaitsForTheRestOfACharacter) {
    style.box = {};
    // The two bytes of the accented letter must count as one character, as wide as a plain e.
    EXPECT_EQ(addLabel("caf\xc3\xa9")->size(), addLabel("cafe")->size());
    // A lead byte whose second byte has not come takes no room, as happens when typing stops
    // inside a character. A continuation byte without a lead is shown as a question mark.
    EXPECT_EQ(addLabel("caf\xc3")->size(), addLabel("caf")->size());
    EXPECT_EQ(addLabel("a\xa9z")->size(), addLabel("a?z")->size());
}

TEST_F(Text, ASystemFontComesFromThePackAndABadFontShowsNothing) {
    // The first 2000 bytes of a real font make a file that exists but cannot be used. The style
    // asks for "cut" and the log names "cut.ttf", so the extension is added to a name without one.
    files::replace(folder + "/cut.ttf", files::read(style.font)->substr(0, 2000));
    for (const char* font : {"absent.TTF", "cut"}) {
        style.font = font;
        EXPECT_EQ(addLabel("H")->textSize(), Size{});
    }
    EXPECT_TRUE(shoot().boxOf(kLit, kRegion).empty());
    style.font = "Arial Rounded MT Bold";
    addLabel("H");
    EXPECT_FALSE(shoot().boxOf(kLit, kRegion).empty());
    EXPECT_THAT(log, ElementsAre("missing asset absent.TTF", "missing asset cut.ttf"));
}

}  // namespace
}  // namespace mq

/*
 * Opens font files through SDL_ttf, measures characters, and turns them into white textures whose
 * alpha holds the shape, with optional outline and blur. `find` keeps one font for each path and
 * weight. Each font opens its bytes twice: one face stays at a large fixed size for measuring,
 * while the other is resized and outlined for each new glyph. Advances and glyphs are worked out
 * on first request and then cached.
 */
#include "platform/text/font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>

#include "platform/core/log.h"
#include "platform/files/files.h"
#include "platform/render/coverage.h"
#include "platform/render/sdl_surface.h"

namespace mq {
namespace {

/// The library measures in whole pixels, so it measures a very large copy.
constexpr float kMeasuredSize = 1024;
/// Glyphs have twice the pixels they need, which keeps them even at any position and sharp in a larger window.
constexpr float kPixelsPerUnit = 2;
// Reached at a size of 128; larger glyphs are drawn at this size and stretched.
constexpr float kLargestRasterSize = 256;
constexpr std::size_t kMostGlyphs = 1500;

using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

// The stream reads straight from `bytes`, which must therefore stay in place and unchanged while
// the face is open. The library closes the stream itself.
Face openFace(const std::string& bytes, bool bold) {
    if (!TTF_WasInit()) TTF_Init();
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Face face(stream ? TTF_OpenFontRW(stream, 1, static_cast<int>(kMeasuredSize)) : nullptr, TTF_CloseFont);
    if (!face) return face;
    TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    if (bold) TTF_SetFontStyle(face.get(), TTF_STYLE_BOLD);
    return face;
}

// Four bytes make a pixel, alpha last; take 3 off for the pixel's first byte. The `size_t` factor
// widens the product before it can overflow an `int`.
std::size_t alphaIndex(const Pixels& pixels, int x, int y) { return (std::size_t{1} * pixels.width * y + x) * 4 + 3; }

/// What shows of the character, cut out exactly; empty if that is nothing.
Pixels renderInk(TTF_Font* face, char32_t character) {
    const SdlSurface surface(TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255}));
    const auto line = surface ? pixelsOf(*surface) : std::nullopt;
    if (!line) return {};
    Rect box;
    for (int y = 0; y < line->height; ++y) {
        for (int x = 0; x < line->width; ++x) {
            if (line->rgba[alphaIndex(*line, x, y)] != 0) box = span(box, {{x, y}, {1, 1}});
        }
    }
    Pixels ink{static_cast<int>(box.size.width), static_cast<int>(box.size.height)};
    for (int y = 0; y < ink.height; ++y) {
        // Rows run downwards here, so `bottom()`, the smallest y, is the uppermost row with ink.
        const auto* row =
            &line->rgba[alphaIndex(*line, static_cast<int>(box.left()), static_cast<int>(box.bottom()) + y) - 3];
        ink.rgba.insert(ink.rgba.end(), row, row + 4 * ink.width);
    }
    return ink;
}

/// Lays the ink over the middle of a white picture.
void stampInMiddle(const Pixels& ink, Pixels& picture) {
    // Centring lines up a plain glyph with its outlined form, which grows by about the same on
    // every side.
    const int left = (picture.width - ink.width) / 2;
    const int top = (picture.height - ink.height) / 2;
    if (ink.width > picture.width || ink.height > picture.height) return;
    for (int y = 0; y < ink.height; ++y) {
        for (int x = 0; x < ink.width; ++x) {
            std::uint8_t& alpha = picture.rgba[alphaIndex(picture, left + x, top + y)];
            alpha = static_cast<std::uint8_t>(std::min(alpha + ink.rgba[alphaIndex(ink, x, y)], 255));
        }
    }
}

/// Each pixel's alpha becomes the mean of those up to `radius` steps of (dx, dy) away, the nearer weighing more.
void smear(Pixels& picture, int radius, int dx, int dy) {
    // Reads come from a copy, or pixels already smeared would be smeared again.
    const Pixels sharp = picture;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            int sum = 0;
            for (int i = -radius; i <= radius; ++i) {
                const int fromX = std::clamp(x + i * dx, 0, sharp.width - 1);
                const int fromY = std::clamp(y + i * dy, 0, sharp.height - 1);
                sum += sharp.rgba[alphaIndex(sharp, fromX, fromY)] * (radius + 1 - std::abs(i));
            }
            // The weights add up to (radius + 1) squared: for a radius of 2 they are 1, 2, 3, 2,
            // 1, which makes 9. Full alpha thus stays at 255.
            picture.rgba[alphaIndex(picture, x, y)] = static_cast<std::uint8_t>(sum / ((radius + 1) * (radius + 1)));
        }
    }
}

// The colour is white even where nothing shows, since the later steps write alpha only.
Pixels clearWhite(int width, int height) {
    Pixels picture{width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height, 255)};
    for (std::size_t i = 3; i < picture.rgba.size(); i += 4) picture.rgba[i] = 0;
    return picture;
}

}  // namespace

// The order of members matters: both faces read from `bytes`, so it is built before them and
// destroyed after them.
struct Font::Faces {
    std::string bytes;
    bool bold;
    Face measured = openFace(bytes, bold);
    Face drawn = openFace(bytes, bold);
};

Font* Font::find(const std::string& name, bool bold) {
    // Map entries stay where they are and are not destroyed, so the pointers handed out remain
    // valid.
    static auto* const fonts = new std::map<std::pair<std::string, bool>, Font>;
    const std::string file = std::filesystem::path(name).has_extension() ? name : name + ".ttf";
    std::string failure;
    if (const auto path = files::find(file)) {
        auto entry = fonts->find({*path, bold});
        // A file that cannot be read is entered with no bytes, so later calls fail without reading
        // it again.
        if (entry == fonts->end())
            entry = fonts->try_emplace({*path, bold}, files::read(file, failure).value_or(""), bold).first;
        Font& font = entry->second;
        constexpr float kTallestLine = 4;
        // `lineHeight` uses the measuring face, so the null checks must come first. Heights are in
        // multiples of the font size, which rules out absurd ones from damaged files.
        if (font.faces_->measured && font.faces_->drawn && font.lineHeight() > 0 && font.lineHeight() < kTallestLine)
            return &font;
    }
    logging::missingAsset(file, failure);
    return nullptr;
}

Font::Font(const std::string& fileBytes, bool bold) : faces_(std::make_unique<Faces>(fileBytes, bold)) {}

// Defined here because destroying `faces_` needs the complete `Faces`.
Font::~Font() = default;

float Font::ascent() const { return static_cast<float>(TTF_FontAscent(faces_->measured.get())) / kMeasuredSize; }

float Font::lineHeight() const { return static_cast<float>(TTF_FontHeight(faces_->measured.get())) / kMeasuredSize; }

float Font::advance(char32_t character, char32_t next) {
    // Both characters go into one key, as kerning depends on the pair; a `next` of 0 means that
    // none follows. The result is a share of the font size: 512 pixels give 0.5.
    const auto [entry, isNew] = advances_.try_emplace(std::uint64_t{character} << 32 | next);
    if (isNew) {
        TTF_Font* face = faces_->measured.get();
        int pixels = 0;
        TTF_GlyphMetrics32(face, character, nullptr, nullptr, nullptr, nullptr, &pixels);
        if (next != 0) pixels += TTF_GetFontKerningSizeGlyphs32(face, character, next);
        entry->second = static_cast<float>(pixels) / kMeasuredSize;
    }
    return entry->second;
}

Glyph Font::glyph(char32_t character, Cut cut) {
    // Clears the whole cache rather than single glyphs, and does so before the insertion, so that
    // `entry` stays valid.
    if (glyphs_.size() > kMostGlyphs) glyphs_.clear();
    const auto [entry, isNew] = glyphs_.try_emplace({character, cut});
    if (isNew) entry->second = rasterise(character, cut);
    return entry->second;
}

Glyph Font::rasterise(char32_t character, Cut cut) {
    // A size of 20 gives a raster of 40 pixels and a `unit` of 0.5, so a spread of 1.5 becomes 3
    // pixels.
    const float rasterSize = std::clamp(std::round(cut.size * kPixelsPerUnit), 1.0f, kLargestRasterSize);
    const float unit = cut.size / rasterSize;
    const auto inPixels = [&](float length) {
        return static_cast<int>(std::clamp(std::round(length / unit), 0.0f, rasterSize));
    };
    const int spread = inPixels(cut.spread);
    const int blur = inPixels(cut.blur);

    TTF_Font* face = faces_->drawn.get();
    // The face keeps its outline from the last glyph with a spread. It must be off here, as the
    // metrics below have to describe the bare character.
    TTF_SetFontOutline(face, 0);
    TTF_SetFontSize(face, static_cast<int>(rasterSize));
    int left = 0, right = 0, bottom = 0, top = 0;
    if (TTF_GlyphMetrics32(face, character, &left, &right, &bottom, &top, nullptr) != 0) return {};
    // A damaged font may claim any size.
    if (std::max({-left, right, -bottom, top}) > 4 * static_cast<int>(rasterSize)) return {};
    const Pixels ink = renderInk(face, character);
    // A character without ink, such as a space, gets an empty glyph; its width still comes from
    // `advance`.
    if (ink.rgba.empty()) return {};

    // Leaves room for the outline and the blur beyond it, with two pixels to spare for rounding
    // and a clear edge.
    const int margin = spread + blur + 2;
    Pixels picture = clearWhite(ink.width + 2 * margin, ink.height + 2 * margin);
    stampInMiddle(ink, picture);
    if (spread > 0) {
        TTF_SetFontOutline(face, spread);
        stampInMiddle(renderInk(face, character), picture);
    }
    if (blur > 0) {
        // A pass along the rows and one along the columns blur in both directions: with a radius
        // of 4, that takes 18 reads a pixel instead of 81.
        smear(picture, blur, 1, 0);
        smear(picture, blur, 0, 1);
    }
    // The lower-left corner from the baseline, y up. With a top of 30, ink 40 high and a margin of
    // 5, the picture is 50 high and y is 30 + 5 - 50 = -15.
    const Point corner{left - margin, top + margin - picture.height};
    const Point extent = Point{picture.width, picture.height} * unit;
    return {textures::fromPixels(std::move(picture)), {corner * unit, {extent.x, extent.y}}};
}

}  // namespace mq

/*
 * Lays baked pictures out on one sheet with their names and sizes, and encodes it as a PNG. The
 * pictures are loaded at their final size first, since the layout depends on it. The background,
 * chequered frames and captions are then drawn as SVG markup, and the pictures are composited on
 * top at the same boxes.
 */
#include "sheet/contact_sheet.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "art/lettering.h"
#include "art/raster.h"
#include "core/text.h"

namespace bake {
namespace {

constexpr int kSheetWidth = 1600;
constexpr int kMaxSheetHeight = 32000;
constexpr int kGap = 10;
constexpr int kCaptionHeight = 30;
// An estimated width for one letter of a caption at font size 11, used to keep neighbouring
// captions apart.
constexpr double kLetterWidth = 6.2;

using Pixbuf = std::unique_ptr<GdkPixbuf, decltype(&g_object_unref)>;

struct Tile {
    std::string name;
    std::string size;
    Pixbuf pixels;
    Rect box;
};

std::vector<Tile> loadTiles(const std::filesystem::path& pack, const std::vector<std::string>& names, int cell) {
    std::vector<Tile> tiles;
    for (const std::string& name : names) {
        const std::string path = pack / name;
        int width = 0;
        int height = 0;
        // Files that gdk-pixbuf cannot identify as pictures are skipped without a fault.
        if (!gdk_pixbuf_get_file_info(path.c_str(), &width, &height)) continue;
        // The cap of 1 means that small pictures are not enlarged. With a cell of 100, 400 x 200
        // is scaled by 0.25 to 100 x 50. Rounding up keeps a thin side at one pixel or more: 1000
        // x 1 becomes 100 x 1.
        const double scale = std::min(1.0, static_cast<double>(cell) / std::max(width, height));
        const Rect box{0, 0, std::ceil(width * scale), std::ceil(height * scale)};
        Pixbuf pixels(gdk_pixbuf_new_from_file_at_scale(path.c_str(), box.width, box.height, FALSE, nullptr),
                      g_object_unref);
        if (!pixels) throw std::runtime_error("cannot open " + path);
        tiles.push_back({name, std::to_string(width) + " x " + std::to_string(height), std::move(pixels), box});
    }
    return tiles;
}

// Places the tiles like words on a page, and gives the page.
Rect layOut(std::vector<Tile>& tiles) {
    Rect page;
    double x = kGap;
    double y = kGap;
    for (Tile& tile : tiles) {
        const double width = std::max(tile.box.width, kLetterWidth * std::max(tile.name.size(), tile.size.size()));
        // The first tile of a row is placed even if it is too wide, as a new row would not help
        // it; the page then grows beyond kSheetWidth.
        if (x > kGap && x + width + kGap > kSheetWidth) {
            x = kGap;
            // The page's height already includes the captions and gap of the tallest tile so far.
            // A first tile of 100 x 50 at y 10 makes it 10 + 50 + 30 + 10 = 100, where the next
            // row starts.
            y = page.height;
        }
        // A picture narrower than its caption is centred over it, on a whole pixel so that the
        // compositing below needs no resampling.
        tile.box.x = std::floor(x + (width - tile.box.width) / 2);
        tile.box.y = y;
        x += std::ceil(width) + kGap;
        page.width = std::max(page.width, x);
        page.height = std::max(page.height, y + tile.box.height + kCaptionHeight + kGap);
    }
    return page;
}

// The chequered box that shows the picture's extent, and the two lines under it.
std::string frameOf(const Tile& tile) {
    const Rect& box = tile.box;
    // `below` is the distance from the picture to the baseline. The two lines at 13 and 26 fit
    // within kCaptionHeight.
    const auto caption = [&](const std::string& text, int below, const std::string& colour) {
        return "<text x='" + formatNumber(box.x + box.width / 2) + "' y='" + formatNumber(box.y + box.height + below) +
               "' font-size='11' text-anchor='middle' fill='" + colour + "'>" + escapeXml(text) + "</text>";
    };
    return "<rect fill='url(#checks)' x='" + formatNumber(box.x) + "' y='" + formatNumber(box.y) + "' width='" +
           formatNumber(box.width) + "' height='" + formatNumber(box.height) + "'/>" + caption(tile.name, 13, "#fff") +
           caption(tile.size, 26, "#b9b2c9");
}

}  // namespace

Bytes contactSheet(const Catalogue& catalogue, const std::filesystem::path& pack, const std::vector<std::string>& names,
                   int cell) {
    useFontsOf(catalogue);
    std::vector<Tile> tiles = loadTiles(pack, names, cell);
    if (tiles.empty()) throw std::runtime_error("there are no pictures for the contact sheet");
    const Rect page = layOut(tiles);
    // Checked before the sheet is rasterised, so an oversized one costs no memory for its pixels.
    if (page.height > kMaxSheetHeight)
        throw std::runtime_error("too many pictures for one sheet: try a smaller --cell");

    std::string markup =
        "<pattern id='checks' width='16' height='16' patternUnits='userSpaceOnUse'>"
        "<path d='M0 0h16v16H0z' fill='#a9b0bd'/><path d='M0 0h8v16h8V8H0z' fill='#b3bac6'/></pattern>"
        "<rect width='100%' height='100%' fill='#3d3850'/>";
    for (const Tile& tile : tiles) markup += frameOf(tile);
    Image sheet = rasterise(markup, page, page.width, page.height);

    // The pixbuf wraps the sheet's own pixels without copying or owning them. Compositing
    // therefore writes straight into `sheet`, which has to outlive the canvas and keep its buffer.
    const Pixbuf canvas(gdk_pixbuf_new_from_data(sheet.rgba.data(), GDK_COLORSPACE_RGB, TRUE, 8, sheet.width,
                                                 sheet.height, sheet.width * 4, nullptr, nullptr),
                        g_object_unref);
    for (const auto& [name, size, pixels, box] : tiles) {
        // The pixels already have the size of the box, so the scale is 1 and the offset only moves
        // them into place. Clear parts let the chequered frame show through.
        gdk_pixbuf_composite(pixels.get(), canvas.get(), box.x, box.y, box.width, box.height, box.x, box.y, 1, 1,
                             GDK_INTERP_NEAREST, 255);
    }
    return encodePng(sheet);
}

}  // namespace bake

// Lays frames of a baked skeleton's animations out on a contact sheet. Keyed tints are not shown.

#include <cairo.h>
#include <fnmatch.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "platform/skeleton/pose.h"

namespace mq {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

constexpr int kCaptionHeight = 18;
// A target in pixels, not a hard limit: a single cell wider than this still gets one column.
constexpr int kWidestSheet = 2000;

// An option that is not given keeps its value here. An empty view means that writeSheet measures
// one; otherwise it has exactly four numbers.
struct Options {
    std::string sheet;
    std::string skeleton;
    std::vector<std::string> animations{"*"};
    std::vector<std::string> hide, show;
    std::vector<float> view;
    std::filesystem::path pack = FRAMES_PACK;
    int count = 6;
    int cell = 300;
};

struct Frame {
    std::string caption;
    std::vector<Pose::Part> parts;
};

// fnmatch returns 0 for a match, hence the negation. An empty list matches nothing, so hide and
// show do nothing unless given.
bool matchesAny(const std::vector<std::string>& patterns, const std::string& name) {
    return std::ranges::any_of(patterns,
                               [&](const auto& pattern) { return !fnmatch(pattern.c_str(), name.c_str(), 0); });
}

// A file that cannot be opened yields an empty string, not an error, so the caller has to notice.
std::string contentOf(const std::filesystem::path& file) {
    std::ostringstream content;
    content << std::ifstream(file).rdbuf();
    return content.str();
}

// Each frame gets its own tracks and pose, advanced once from the start, so frames do not depend
// on the order they are made in.
Frame frameOf(const SkeletonData& data, const std::string& animation, float time, const Options& options) {
    Tracks tracks(data);
    tracks.set(0, animation, false);
    tracks.advance(time);
    Pose pose(data);
    pose.update(tracks);

    std::ostringstream caption;
    caption << animation << ' ' << std::round(time * 100) / 100;
    Frame frame{caption.str()};
    for (int slot = 0; slot < std::ssize(data.slots); ++slot) {
        // Name and starting alpha come from the slot's leader, so a pattern for a slot that
        // follows another has to match the leader's name.
        const SkeletonData::Slot& leader = data.slots[data.slots[slot].leader];
        // Show is tested first and gives full alpha, so it also brings out slots whose starting
        // alpha is 0.
        const float alpha = matchesAny(options.show, leader.name)   ? 1
                            : matchesAny(options.hide, leader.name) ? 0
                                                                    : leader.startAlpha;
        auto part = pose.part(slot);
        // Dropped parts are absent from the frame altogether, so they do not widen the hull
        // either.
        if (!part || alpha == 0) continue;
        part->colour[SkeletonData::Alpha] *= alpha;
        frame.parts.push_back(*part);
    }
    return frame;
}

std::vector<Frame> framesOf(const SkeletonData& data, const Options& options) {
    std::vector<Frame> frames;
    for (const auto& animation : data.animations) {
        if (!matchesAny(options.animations, animation.name)) continue;
        for (int index = 0; index < options.count; ++index) {
            // The middle of each of count equal slices: a duration of 3 with 6 frames gives 0.25,
            // 0.75 and so on to 2.75, never the very start or end.
            const float time = data.motionOf(animation).duration * (index + 0.5f) / options.count;
            frames.push_back(frameOf(data, animation.name, time, options));
        }
    }
    // Keeps the list from being empty, since writeSheet divides by a column count that is at most
    // the number of frames.
    if (frames.empty()) frames.push_back(frameOf(data, "setup pose", 0, options));
    return frames;
}

// Around every frame and the origin.
Rect hullOf(const std::vector<Frame>& frames) {
    // Starting from a 10 by 10 box keeps the origin in view and gives the hull an area even when
    // no frame has parts.
    Point low{-5, -5}, high{5, 5};
    for (const Frame& frame : frames) {
        for (const Pose::Part& part : frame.parts) {
            const Rect box = part.toSkeleton.hull(part.picture->place);
            low = {std::min(low.x, box.left()), std::min(low.y, box.bottom())};
            high = {std::max(high.x, box.right()), std::max(high.y, box.top())};
        }
    }
    return {low, {high.x - low.x, high.y - low.y}};
}

void paint(cairo_t* context, const Pose::Part& part, cairo_surface_t* page) {
    const auto& [xAxis, yAxis, zAxis, origin] = part.toSkeleton;
    const Rect &place = part.picture->place, &region = part.picture->region;
    // A matrix that cannot be inverted, as from a scale of 0, would put the cairo context into an
    // error state and stop all further drawing in this cell. The region's size is a divisor below.
    if (std::abs(xAxis.x * yAxis.y - xAxis.y * yAxis.x) < 1e-4f || place.empty() || region.empty()) return;

    const cairo_matrix_t toSkeleton{xAxis.x, xAxis.y, yAxis.x, yAxis.y, origin.x, origin.y};
    cairo_save(context);
    cairo_transform(context, &toSkeleton);
    // From here on, units are page pixels, with 0, 0 at the picture's upper-left corner. The
    // negative scale is needed because page rows run down while the skeleton's y runs up.
    cairo_translate(context, place.left(), place.top());
    cairo_scale(context, place.size.width / region.size.width, -place.size.height / region.size.height);
    // Without this clip, the paint below would also draw the region's neighbours on the page.
    cairo_rectangle(context, 0, 0, region.size.width, region.size.height);
    cairo_clip(context);
    cairo_set_source_surface(context, page, -region.origin.x, -region.origin.y);
    cairo_paint_with_alpha(context, part.colour[SkeletonData::Alpha]);
    cairo_restore(context);
}

// In a cell whose upper-left corner is the context's origin.
void paint(cairo_t* context, const Frame& frame, const Rect& view, float zoom, const std::vector<Surface>& pages) {
    cairo_set_source_rgb(context, 1, 1, 1);
    cairo_move_to(context, 2, kCaptionHeight - 5);
    cairo_show_text(context, frame.caption.c_str());

    // Maps the view's upper-left corner to just below the caption and turns y upwards. The caption
    // is drawn before this, or it would be mirrored.
    cairo_translate(context, 0, kCaptionHeight);
    cairo_scale(context, zoom, -zoom);
    cairo_translate(context, -view.left(), -view.top());
    cairo_rectangle(context, view.left(), view.bottom(), view.size.width, view.size.height);
    cairo_clip(context);
    cairo_set_source_rgb(context, 0.62, 0.66, 0.78);
    cairo_paint(context);
    cairo_set_source_rgb(context, 0.52, 0.56, 0.68);
    // The two axes through the origin, one pixel thick because 1 / zoom undoes the scale.
    cairo_rectangle(context, view.left(), 0, view.size.width, 1 / zoom);
    cairo_rectangle(context, 0, view.bottom(), 1 / zoom, view.size.height);
    cairo_fill(context);
    // Slot order is paint order: later parts cover earlier ones.
    for (const Pose::Part& part : frame.parts) paint(context, part, pages[part.picture->page].get());
}

bool writeSheet(const SkeletonData& data, const Options& options) {
    std::vector<Surface> pages;
    for (const std::string& page : data.pages) {
        // One entry for each page, in the data's order, because parts refer to pages by index.
        pages.emplace_back(cairo_image_surface_create_from_png((options.pack / page).c_str()), cairo_surface_destroy);
    }
    const auto frames = framesOf(data, options);
    const auto& given = options.view;
    const Rect view = given.empty() ? hullOf(frames) : Rect{{given[0], given[1]}, {given[2], given[3]}};
    if (view.empty()) return false;
    std::cout << "x " << view.left() << " to " << view.right() << ", y " << view.bottom() << " to " << view.top()
              << '\n';

    // The longer side fills the cell: a view of 400 by 200 with a cell of 300 gives a zoom of
    // 0.75, so a width of 304 and a height of 168.
    const float zoom = options.cell / std::max(view.size.width, view.size.height);
    const int width = static_cast<int>(view.size.width * zoom) + 4;
    const int height = static_cast<int>(view.size.height * zoom) + kCaptionHeight;
    const int total = static_cast<int>(frames.size());
    const int fitting = std::max(1, kWidestSheet / width);
    // Rounded down to a multiple of count so that each animation starts a new row: if 6 cells fit
    // and count is 4, there are 4 columns. If fewer than count fit, animations wrap.
    const int columns = std::min(total, fitting < options.count ? fitting : fitting - fitting % options.count);

    // The row count rounds up: 13 frames in 6 columns take 18 / 6 = 3 rows.
    const Surface sheet(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, columns * width, (total + columns - 1) / columns * height),
        cairo_surface_destroy);
    for (int index = 0; index < total; ++index) {
        const Context context(cairo_create(sheet.get()), cairo_destroy);
        const int row = index / columns;
        cairo_translate(context.get(), index % columns * width, row * height);
        paint(context.get(), frames[index], view, zoom, pages);
    }
    return cairo_surface_write_to_png(sheet.get(), options.sheet.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace
}  // namespace mq

int main(int argc, char** argv) {
    mq::Options options;
    CLI::App app("Lays frames of a baked skeleton's animations out on a contact sheet.");
    app.add_option("sheet", options.sheet, "The PNG file to write")->required();
    app.add_option("skeleton", options.skeleton, "Its name, without .json")->required();
    app.add_option("animations", options.animations, "Patterns of names (default: all)");
    app.add_option("--hide", options.hide, "Patterns of slots to hide");
    app.add_option("--show", options.show, "Patterns of slots to show; wins over --hide");
    // The lower bound matters, as count is a divisor in framesOf and writeSheet.
    app.add_option("--count", options.count, "Frames of each animation (6)")->check(CLI::Range(1, 600));
    app.add_option("--cell", options.cell, "The longest side of a frame (300)")->check(CLI::Range(16, 4096));
    app.add_option("--view", options.view, "Left, bottom, width and height, from the origin")->expected(4);
    app.add_option("--assets", options.pack, "The pack's folder");
    // Returns from main by itself after --help or a bad argument.
    CLI11_PARSE(app, argc, argv);

    const auto data = mq::SkeletonData::parse(mq::contentOf(options.pack / (options.skeleton + ".json")),
                                              mq::contentOf(options.pack / (options.skeleton + ".atlas")));
    if (data && mq::writeSheet(*data, options)) return 0;
    std::cerr << (data ? "cannot write " + options.sheet : "missing or damaged skeleton " + options.skeleton) << '\n';
    return 1;
}

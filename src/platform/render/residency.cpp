#include "platform/render/residency.h"

#include <algorithm>
#include <utility>

#include "platform/core/log.h"

namespace mq::residency {
namespace {

constexpr int kPageSide = 2048;
constexpr int kLongestSideInAtlas = 1024;
constexpr int kMostPixelsInAtlas = 400 * 400;
/// A picture outside the atlas lies on a sheet for each band of at most this many of its rows: a software renderer
/// takes as long to give a sheet fresh memory as to draw a few screens, and a frame makes at most one sheet ahead.
constexpr int kMostBandRows = 512;
/// The atlas grows beyond this only while most of it is on the screen.
constexpr int kUsualPages = 3;
/// For the pictures outside the atlas: 80 MB.
constexpr float kPixelBudget = 20e6f;
constexpr std::uint64_t kIdleFrames = 600;
/// A picture that was expected but has not shown for this long lets its readied pixels go.
constexpr std::uint64_t kExpectedFrames = 60;

/// Filled in shelves, from the top.
class Page {
public:
    const std::shared_ptr<gpu::Sheet> sheet =
        std::make_shared<gpu::Sheet>(kPageSide, kPageSide, gpu::Sheet::Edges::Wrap);

    std::optional<Point> reserve(int width, int height) {
        const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
        Shelf* best = nullptr;
        for (Shelf& shelf : shelves_) {
            const bool fits = shelf.height >= height && shelf.filled + width <= kPageSide;
            if (fits && (!best || shelf.height < best->height)) best = &shelf;
        }
        if ((!best || best->height > shelfHeight * 3 / 2) && filled_ + shelfHeight <= kPageSide) {
            best = &shelves_.emplace_back(filled_, shelfHeight);
            filled_ += shelfHeight;
        }
        if (!best) return std::nullopt;
        best->filled += width;
        return Point{best->filled - width, best->top};
    }

private:
    static constexpr int kShelfStep = 16;
    struct Shelf {
        int top;
        int height;
        int filled = 0;
    };
    std::vector<Shelf> shelves_;
    int filled_ = 0;
};

struct Store {
    std::vector<std::weak_ptr<Texture>> residents;
    std::optional<Page> page;  ///< The one being filled; the others live as long as their textures.
    /// Made in a calm frame, since a software renderer takes long to make one.
    std::optional<Page> spare;
    int pagesOpened = 0;
    std::uint64_t frame = 0;
    /// The last frame that placed a picture or changed the scene.
    std::uint64_t lastBusyFrame = 0;
    /// Since the last change of scene, whose end frees what the scene before it held.
    bool changedScene = false;
    /// Textures of the next scene that the workers are readying, oldest first.
    std::vector<std::weak_ptr<Texture>> coming;
    /// Textures that the workers are readying for frames soon to be drawn.
    std::vector<std::weak_ptr<Texture>> expected;
};

// Never destroyed, since the drawing surface may be gone at exit.
Store& store() {
    static Store* const instance = new Store;
    return *instance;
}

void evictIf(auto condition) {
    std::erase_if(store().residents, [&](const std::weak_ptr<Texture>& resident) {
        const TexturePtr texture = resident.lock();
        if (texture && condition(*texture)) {
            texture->placement.reset();
            // Pixels that the workers ready to place it whole again place it when it is next drawn, if that comes.
            if (texture->ahead) store().expected.push_back(texture);
        }
        return !texture || !texture->placement;
    });
}

float pixelsOfResidents(auto condition) {
    float pixels = 0;
    for (const auto& resident : store().residents) {
        const TexturePtr texture = resident.lock();
        if (!texture || !texture->placement->sheet || !condition(*texture)) continue;
        pixels += texture->placement->coverage.box.size.width * texture->placement->coverage.box.size.height;
    }
    return pixels;
}

bool inAtlas(const Texture& texture) { return texture.placement->inAtlas; }
bool hasOwnSheet(const Texture& texture) { return texture.placement->sheet && !inAtlas(texture); }
std::uint64_t idleFrames(const Texture& texture) { return store().frame - texture.lastDrawnInFrame; }

bool isShown(const Texture& texture) { return idleFrames(texture) <= 1; }

/// A page of the atlas, and how many of its pixels show.
using PageShown = std::pair<const gpu::Sheet*, float>;

std::vector<PageShown> shownPixelsOfPages() {
    std::vector<PageShown> pages;
    for (const auto& resident : store().residents) {
        const TexturePtr texture = resident.lock();
        if (!texture || !inAtlas(*texture)) continue;
        const gpu::Sheet* sheet = texture->placement->sheet.get();
        auto page = std::ranges::find(pages, sheet, &PageShown::first);
        if (page == pages.end()) page = pages.insert(pages.end(), {sheet, 0.0f});
        if (isShown(*texture))
            page->second += texture->placement->coverage.box.size.width * texture->placement->coverage.box.size.height;
    }
    return pages;
}

/// Places in a page are never reused. Instead the atlas starts afresh once it is large and mostly unused. What shows
/// keeps its place on a page that still shows two fifths of itself, so that a change of scene need not place the
/// pictures of the scene before it again; the other pages go whole. What shows on the page being filled keeps its
/// place however little of the page shows, and so does whatever was placed in this frame, since it is on the screen
/// now and would be placed again in the next frame.
void openPage() {
    constexpr float kPagePixels = kPageSide * kPageSide;
    constexpr float kKeptShare = 0.4f;
    auto pages = shownPixelsOfPages();
    float shown = 0;
    for (const auto& page : pages) shown += page.second;
    if (store().pagesOpened >= kUsualPages && shown * 3 < static_cast<float>(store().pagesOpened) * kPagePixels) {
        const gpu::Sheet* filled = store().page ? store().page->sheet.get() : nullptr;
        std::erase_if(pages, [](const PageShown& page) { return page.second < kKeptShare * kPagePixels; });
        const auto kept = [&](const Texture& t) {
            const gpu::Sheet* sheet = t.placement->sheet.get();
            if ((sheet == filled && isShown(t)) || t.placement->placedInFrame == store().frame) return true;
            return isShown(t) && std::ranges::find(pages, sheet, &PageShown::first) != pages.end();
        };
        evictIf([&](const Texture& t) { return inAtlas(t) && !kept(t); });
        store().pagesOpened = static_cast<int>(shownPixelsOfPages().size());
    }
    if (store().spare) {
        store().page.emplace(std::move(*store().spare));
        store().spare.reset();
    } else {
        store().page.emplace();
    }
    ++store().pagesOpened;
}

/// Whether the atlas cannot take pixels of this size, edges included.
bool needsOwnSheet(Size cut) {
    return std::max(cut.width, cut.height) > kLongestSideInAtlas || cut.width * cut.height > kMostPixelsInAtlas;
}

/// Bands of equal height, as few as may be, of a box of so many rows.
int rowsPerBand(float boxHeight) {
    const int rows = std::max(1, static_cast<int>(boxHeight));
    const int bands = (rows + kMostBandRows - 1) / kMostBandRows;
    return (rows + bands - 1) / bands;
}

std::size_t bandsOf(float boxHeight) {
    const int rows = std::max(1, static_cast<int>(boxHeight));
    return static_cast<std::size_t>((rows + rowsPerBand(boxHeight) - 1) / rowsPerBand(boxHeight));
}

/// The rows of the box that a cut of this size shows, without its edges.
float boxRowsOf(Size cut) { return cut.height - 2; }

/// The sheets of its bands are those made ahead, where they are large enough.
void uploadInBands(Placement& placement, const Pixels& cut, int rows,
                   std::vector<std::shared_ptr<gpu::Sheet>> sheetsAhead) {
    const Rect& box = placement.coverage.box;
    const int boxTop = static_cast<int>(box.bottom());
    const int boxEnd = static_cast<int>(box.top());
    for (std::size_t band = 0; boxTop + static_cast<int>(band) * rows < boxEnd; ++band) {
        const int top = boxTop + static_cast<int>(band) * rows;
        const int height = std::min(boxEnd, top + rows) - top;
        // With the row on either side, which the cut has.
        const int sheetRows = height + 2;
        std::shared_ptr<gpu::Sheet> sheet;
        if (band < sheetsAhead.size()) sheet = std::move(sheetsAhead[band]);
        if (!sheet || sheet->width() < cut.width || sheet->height() < sheetRows)
            sheet = std::make_shared<gpu::Sheet>(cut.width, sheetRows);
        sheet->writeRows(0, 0, cut, top - boxTop, sheetRows);
        const Point origin{box.left(), static_cast<float>(top)};
        placement.bands.push_back(
            {std::move(sheet), Point{1, 1} - origin, {origin, {box.size.width, static_cast<float>(height)}}});
    }
    placement.sheet = placement.bands.front().sheet;
    placement.offset = placement.bands.front().offset;
    if (placement.bands.size() == 1) placement.bands.clear();
}

/// A picture outside the atlas lies in bands if asked, or whole.
Placement upload(const decoding::Prepared& prepared, bool inBands,
                 std::vector<std::shared_ptr<gpu::Sheet>> sheetsAhead = {}) {
    Placement placement{.coverage = prepared.coverage, .placedInFrame = store().frame};
    if (placement.coverage.box.empty()) return placement;
    const Pixels& cut = prepared.cut;
    placement.inAtlas = !needsOwnSheet({static_cast<float>(cut.width), static_cast<float>(cut.height)});
    if (!placement.inAtlas) {
        const float rows = placement.coverage.box.size.height;
        uploadInBands(placement, cut, inBands ? rowsPerBand(rows) : std::max(1, static_cast<int>(rows)),
                      std::move(sheetsAhead));
        return placement;
    }
    std::optional<Point> corner;
    while (!store().page || !(corner = store().page->reserve(cut.width, cut.height))) openPage();
    placement.sheet = store().page->sheet;
    placement.sheet->write(static_cast<int>(corner->x), static_cast<int>(corner->y), cut);
    placement.offset = *corner + Point{1, 1} - placement.coverage.box.origin;
    return placement;
}

/// A missing or damaged picture is reported when it is first drawn, whoever decoded it.
void admit(const TexturePtr& texture, const std::optional<decoding::Prepared>& prepared, const std::string& failure) {
    if (!prepared) logging::missingAsset(texture->name, failure);
    // Only in bands if some were made ahead: in a single frame the sheets cost as much whole.
    const bool inBands = !texture->sheetsAhead.empty();
    texture->placement = prepared ? upload(*prepared, inBands, std::exchange(texture->sheetsAhead, {})) : Placement{};
    texture->sheetsAhead.clear();
    store().residents.push_back(texture);
    store().lastBusyFrame = store().frame;
}

/// Gives why it failed, if it did.
std::optional<decoding::Prepared> readied(Texture& texture, std::string& failure) {
    if (const auto job = std::exchange(texture.ahead, nullptr)) return decoding::take(*job, failure);
    return decoding::prepare(texture.source, failure);
}

void placeNow(const TexturePtr& texture) {
    std::string failure;
    const auto prepared = readied(*texture, failure);
    admit(texture, prepared, failure);
}

}  // namespace

const Placement& place(const TexturePtr& texture) {
    texture->lastDrawnInFrame = store().frame;
    if (!texture->placement) placeNow(texture);
    return *texture->placement;
}

void prepareAhead(const TexturePtr& texture, Wanted wanted) {
    if (wanted == Wanted::Soon) {
        if (texture->placement) return;
        texture->lastExpectedInFrame = store().frame;
    } else {
        texture->lastDrawnInFrame = store().frame;
    }
    if (texture->placement || texture->ahead) return;
    texture->ahead = decoding::start(texture->source, {wanted != Wanted::WithNextScene, texture->sourcePixels});
    if (wanted == Wanted::Soon) store().expected.push_back(texture);
    if (wanted == Wanted::WithNextScene) store().coming.push_back(texture);
}

void placeReady(std::chrono::duration<double> time) {
    const auto start = std::chrono::steady_clock::now();
    std::erase_if(store().coming, [&](const std::weak_ptr<Texture>& entry) {
        const TexturePtr texture = entry.lock();
        if (!texture || !texture->ahead) return true;
        if (std::chrono::steady_clock::now() - start >= time) return false;
        // Not ready yet, or damaged, which is told when it is drawn.
        if (decoding::progressOf(*texture->ahead) != decoding::Progress::Ready) return false;
        const auto cut = decoding::cutSizeOf(*texture->ahead);
        if (!cut) return false;
        // Making its sheet here would cost this frame what the end of a frame can do meanwhile.
        if (needsOwnSheet(*cut) && texture->sheetsAhead.size() < bandsOf(boxRowsOf(*cut))) return false;
        placeNow(texture);
        return true;
    });
}

namespace {

/// For the next band of the largest picture of the next scene that still shows and that the workers have trimmed to
/// more than the atlas takes. Before they have, its header may claim more than its pixels cover.
void makeSheetAhead() {
    TexturePtr largest;
    Size size;
    for (const auto& entry : store().coming) {
        TexturePtr texture = entry.lock();
        if (!texture || !texture->ahead || !isShown(*texture)) continue;
        const auto cut = decoding::cutSizeOf(*texture->ahead);
        if (!cut || !needsOwnSheet(*cut) || cut->width * cut->height <= size.width * size.height) continue;
        if (texture->sheetsAhead.size() >= bandsOf(boxRowsOf(*cut))) continue;
        largest = std::move(texture);
        size = *cut;
    }
    if (!largest) return;
    // A software renderer draws the frame meanwhile.
    gpu::flush();
    const int rows = rowsPerBand(boxRowsOf(size));
    const int top = static_cast<int>(largest->sheetsAhead.size()) * rows;
    const int height = std::min(rows, static_cast<int>(boxRowsOf(size)) - top);
    largest->sheetsAhead.push_back(std::make_shared<gpu::Sheet>(static_cast<int>(size.width), height + 2));
}

/// A picture that lies in bands costs a draw call for each, so a calm frame places one such again whole, once the
/// workers have decoded it afresh. Its new sheet is made while a software renderer draws the frame.
void joinBands() {
    for (const auto& resident : store().residents) {
        const TexturePtr texture = resident.lock();
        if (!texture || texture->placement->bands.empty() || !texture->placement->joinable) continue;
        // It may not show again.
        if (!isShown(*texture)) {
            texture->ahead.reset();
            continue;
        }
        if (!texture->ahead) {
            texture->ahead = decoding::start(texture->source, {false, texture->sourcePixels});
            return;
        }
        if (decoding::progressOf(*texture->ahead) == decoding::Progress::Waiting) return;
        std::string failure;
        const auto prepared = decoding::take(*std::exchange(texture->ahead, nullptr), failure);
        // A file rewritten since is left as it shows.
        if (!prepared) {
            texture->placement->joinable = false;
            return;
        }
        gpu::flush();
        texture->placement = upload(*prepared, false);
        return;
    }
}

/// Pictures readied for a frame that has not come for a while, or for a scene in which they have not shown, let their
/// pixels and their sheet go.
void letStaleExpectationsGo(std::vector<std::weak_ptr<Texture>>& readied) {
    std::erase_if(readied, [](const std::weak_ptr<Texture>& entry) {
        const TexturePtr texture = entry.lock();
        if (!texture || !texture->ahead) return true;
        const std::uint64_t lastWanted = std::max(texture->lastExpectedInFrame, texture->lastDrawnInFrame);
        if (store().frame - lastWanted <= kExpectedFrames) return false;
        texture->ahead.reset();
        texture->sheetsAhead.clear();
        return true;
    });
}

}  // namespace

void endFrame(bool calm) {
    // Frames without a new picture or a change of scene before the next page is made.
    constexpr std::uint64_t kSettlingFrames = 2;
    if (!calm) {
        store().lastBusyFrame = store().frame;
        store().changedScene = true;
        makeSheetAhead();
    } else if (std::exchange(store().changedScene, false)) {
        decoding::giveBackFreeMemory();
    } else {
        joinBands();
    }
    letStaleExpectationsGo(store().expected);
    letStaleExpectationsGo(store().coming);
    for (std::uint64_t patience = kIdleFrames; patience > 0; patience /= 2) {
        evictIf([=](const Texture& texture) { return hasOwnSheet(texture) && idleFrames(texture) >= patience; });
        if (pixelsOfResidents(hasOwnSheet) <= kPixelBudget) break;
    }
    if (!store().spare && store().frame - store().lastBusyFrame >= kSettlingFrames) {
        gpu::flush();
        store().spare.emplace();
    }
    ++store().frame;
}

void evictAll() {
    evictIf([](const Texture&) { return true; });
    for (const auto& entry : store().coming) {
        if (const TexturePtr texture = entry.lock()) texture->sheetsAhead.clear();
    }
    store().page.reset();
    store().spare.reset();
    store().pagesOpened = 0;
}

}  // namespace mq::residency

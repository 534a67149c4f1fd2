#include "platform/render/residency.h"

#include <algorithm>

namespace mq::residency {
namespace {

constexpr int kPageSide = 2048;
constexpr int kLongestSideInAtlas = 1024;
constexpr int kMostPixelsInAtlas = 400 * 400;
/// The atlas grows beyond this only while most of it is on the screen.
constexpr int kUsualPages = 3;
/// For the pictures outside the atlas: 80 MB.
constexpr float kPixelBudget = 20e6f;
constexpr std::uint64_t kIdleFrames = 600;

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
    int pagesOpened = 0;
    std::uint64_t frame = 0;
};

// Never destroyed, since the drawing surface may be gone at exit.
Store& store() {
    static Store* const instance = new Store;
    return *instance;
}

void evictIf(auto condition) {
    std::erase_if(store().residents, [&](const std::weak_ptr<Texture>& resident) {
        const TexturePtr texture = resident.lock();
        if (texture && condition(*texture)) texture->placement.reset();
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

/// Places in a page are never reused. Instead the atlas starts afresh once it is large and mostly unused.
void openPage() {
    const float shown = pixelsOfResidents([](const Texture& t) { return inAtlas(t) && idleFrames(t) <= 1; });
    if (store().pagesOpened >= kUsualPages &&
        shown * 3 < static_cast<float>(store().pagesOpened) * kPageSide * kPageSide) {
        evictIf(inAtlas);
        store().pagesOpened = 0;
    }
    store().page.emplace();
    ++store().pagesOpened;
}

/// The box, with its edges repeated once all round so that smoothing takes nothing from a neighbour in the atlas.
Pixels cutOut(const Pixels& pixels, const Rect& box) {
    const int left = static_cast<int>(box.left());
    const int top = static_cast<int>(box.bottom());
    const int width = static_cast<int>(box.size.width);
    const int height = static_cast<int>(box.size.height);
    Pixels cut{width + 2, height + 2};
    cut.rgba.reserve(std::size_t{4} * cut.width * cut.height);
    for (int y = -1; y <= height; ++y) {
        const auto* first =
            &pixels.rgba[(std::size_t{1} * pixels.width * (top + std::clamp(y, 0, height - 1)) + left) * 4];
        const auto* end = first + 4 * width;
        cut.rgba.insert(cut.rgba.end(), first, first + 4);
        cut.rgba.insert(cut.rgba.end(), first, end);
        cut.rgba.insert(cut.rgba.end(), end - 4, end);
    }
    return cut;
}

Placement upload(const Pixels& pixels) {
    Placement placement{.coverage = coverageOf(pixels)};
    if (placement.coverage.box.empty()) return placement;
    Pixels cut = cutOut(pixels, placement.coverage.box);
    placement.inAtlas =
        std::max(cut.width, cut.height) <= kLongestSideInAtlas && cut.width * cut.height <= kMostPixelsInAtlas;
    std::optional<Point> corner;
    if (placement.inAtlas) {
        while (!store().page || !(corner = store().page->reserve(cut.width, cut.height))) openPage();
        placement.sheet = store().page->sheet;
    } else {
        corner.emplace();
        placement.sheet = std::make_shared<gpu::Sheet>(cut.width, cut.height);
    }
    placement.sheet->write(static_cast<int>(corner->x), static_cast<int>(corner->y), std::move(cut));
    placement.offset = *corner + Point{1, 1} - placement.coverage.box.origin;
    return placement;
}

}  // namespace

const Placement& place(const TexturePtr& texture) {
    texture->lastDrawnInFrame = store().frame;
    if (!texture->placement) {
        const std::optional<Pixels> pixels = texture->source();
        texture->placement = pixels ? upload(*pixels) : Placement{};
        store().residents.push_back(texture);
    }
    return *texture->placement;
}

void endFrame() {
    for (std::uint64_t patience = kIdleFrames; patience > 0; patience /= 2) {
        evictIf([=](const Texture& texture) { return hasOwnSheet(texture) && idleFrames(texture) >= patience; });
        if (pixelsOfResidents(hasOwnSheet) <= kPixelBudget) break;
    }
    ++store().frame;
}

void evictAll() {
    evictIf([](const Texture&) { return true; });
    store().page.reset();
    store().pagesOpened = 0;
}

}  // namespace mq::residency

#include "party/drink/side_panel.h"

#include "shell/toolkit/toolkit.h"

namespace mq::party {
namespace {

struct StockRow {
    const char* image;
    int count;
    int offered;  ///< The pages end here; items beyond are never shown.
    int perPage;
    float x;
    std::vector<float> heights;  ///< Of the items in turn, round and round.
    bool slidesIn;
    bool glows;
    float firstPageDelay;  ///< Between the bounces of its items, when the player pages back to it.
};

// In the order of `Stock`.
const StockRow kStocks[] = {
    {"DMV_SubPabPanel0_%d.png", 5, 5, 3, 924, {600, 465, 330, 607, 472}, true, false, 0.1f},
    {"DMV_SubPabPanel1_%d.png", 8, 7, 2, 925, {561, 321}, true, false, 0.01f},
    {"DMV_SubPabPanel3_%d.png", 19, 18, 3, 924, {598, 448, 298}, true, true, 0.1f},
    {"DMV_SubPabPanel2_%d.png", 20, 18, 3, 924, {598, 448, 298}, false, true, 0.01f},
    {"DMV_SubPabPanel4_%d.png", 19, 18, 3, 924, {598, 448, 298}, false, true, 0.1f},
};

constexpr float kTravel = 500;
constexpr int kUntouchedArrowOpacity = 100;
constexpr SlideSound kEntryOnce{kObjectEntry.file};
constexpr SlideSound kObjectExit{"object exit.mp3", 1};

const StockRow& rowOf(Stock stock) { return kStocks[static_cast<int>(stock)]; }

/// Only the items of the first page are heard.
const SlideSound* soundOf(Stock stock, int index, const SlideSound& sound) {
    return index < rowOf(stock).perPage ? &sound : nullptr;
}

bool takes(const Sprite* sprite, const Touch& touch) {
    return touch.hits(sprite) && sprite->opacity() == kReadyOpacity && !sprite->runsAction();
}

}  // namespace

struct SidePanel::Slide {
    float delay;
    float seconds;
    const SlideSound* sound = nullptr;
};

Point SidePanel::Slider::restingPlace() const { return {shownX + (in ? 0 : kTravel), sprite->y()}; }

void SidePanel::Slider::stop() const {
    sprite->stopActions();
    sprite->setPosition(restingPlace());
}

void SidePanel::Slider::hide() const {
    sprite->setScale(0);
    sprite->setOpacity(0);
}

SidePanel::SidePanel(float sideOffset)
    : board_(addSlider("DMV_Panel.png", {sideOffset + 913, 425}, false)),
      down_(addSlider("DMV_PanelNext.png", {sideOffset + 923, 180}, false)),
      up_(addSlider("DMV_PanelNext.png", {sideOffset + 923, 705}, false)) {
    down_.sprite->setFlippedY(true);
    up_.sprite->setOpacity(kUntouchedArrowOpacity);
    for (const float y : {540, 405, 270})
        shelves_.push_back(addSlider("DMV_PanelShelf.png", {sideOffset + 922, y}, false));
    for (int stock = 0; stock < std::ssize(kStocks); ++stock) addStock(static_cast<Stock>(stock), sideOffset);
}

SidePanel::Slider SidePanel::addSlider(const std::string& image, Point shownAt, bool in) {
    const Slider slider{createSprite(this, image, shownAt), shownAt.x, in};
    slider.stop();
    return slider;
}

void SidePanel::addStock(Stock stock, float sideOffset) {
    const StockRow& row = rowOf(stock);
    for (int i = 0; i < row.count; ++i) {
        const Point position{sideOffset + row.x, row.heights[i % row.heights.size()]};
        Slider item = addSlider(getFormatedString(row.image, i), position, !row.slidesIn);
        // Its glow and its tick go when it does.
        item.sprite->passOpacityToChildren(true);
        item.hide();
        if (row.glows) {
            item.glow = createSprite(item.sprite, "DMV_SelectedGlow.png", item.sprite->middle(), 1);
            item.glow->setVisible(false);
        }
        itemsOf(stock).push_back(item);
    }
}

// Pages -------------------------------------------------------------------------------------------------------------

void SidePanel::open(Stock stock) {
    for (const Slider& item : items()) item.hide();
    for (const Slider& shelf : shelves_) shelf.sprite->setScale(stock == Stock::Glasses ? 1 : 0);
    open_ = stock;
    showPage(0.1f);
}

void SidePanel::rewind() {
    page_ = 0;
    down_.sprite->setOpacity(kReadyOpacity);
    up_.sprite->setOpacity(kDisabledOpacity);
}

bool SidePanel::pressArrow(const Touch& touch) {
    for (const auto& [arrow, step] : {std::pair{down_.sprite, 1}, std::pair{up_.sprite, -1}}) {
        if (!takes(arrow, touch)) continue;
        TapSound();
        BouncingJelly(arrow);
        page_ += step;
        scheduleOnce(&SidePanel::SubPanelNextPrev, 0.1f);
        return true;
    }
    return false;
}

void SidePanel::SubPanelNextPrev() {
    const StockRow& row = rowOf(open_);
    up_.sprite->setOpacity(page_ > 0 ? kReadyOpacity : kDisabledOpacity);
    down_.sprite->setOpacity((page_ + 1) * row.perPage < row.offered ? kReadyOpacity : kDisabledOpacity);
    for (const Slider& item : items()) {
        item.stop();
        item.hide();
    }
    showPage(page_ == 0 ? row.firstPageDelay : 0.01f);
}

void SidePanel::showPage(float delayPerItem) {
    const StockRow& row = rowOf(open_);
    for (int i = 0; i < row.offered; ++i) {
        if (i / row.perPage != page_) continue;
        item(i)->setOpacity(kReadyOpacity);
        BouncingJelly(item(i), 0.2f, delayPerItem * i);
    }
}

// Choosing ----------------------------------------------------------------------------------------------------------

std::optional<int> SidePanel::itemAt(const Touch& touch) const {
    for (int i = 0; i < std::ssize(items()); ++i) {
        if (takes(item(i), touch)) return i;
    }
    return std::nullopt;
}

void SidePanel::singleOut(int index) {
    for (const Slider& each : items()) {
        each.stop();
        each.sprite->setScale(1);
    }
    BouncingJelly(item(index));
}

void SidePanel::highlight(int index) {
    for (const Slider& each : items()) each.glow->setVisible(each.sprite == item(index));
    BouncingJelly(item(index));
}

// Slides ------------------------------------------------------------------------------------------------------------

void SidePanel::slide(Slider& slider, bool in, const Slide& how) {
    slider.in = in;
    const Point goal = slider.restingPlace();
    slider.sprite->run(
        sequence(wait(how.delay), how.sound ? slideTo(how.seconds, goal, *how.sound) : slideTo(how.seconds, goal)));
}

void SidePanel::slideFrame(bool in, float delay) {
    slide(board_, in, {delay, 0.5f, in ? &kPanelEntry : &kPanelExit});
    slide(down_, in, {delay, 0.5f});
    slide(up_, in, {delay, 0.5f});
}

void SidePanel::slideInWithGlasses() {
    slideFrame(true, 0.2f);
    for (Slider& shelf : shelves_) slide(shelf, true, {0.2f, 0.5f});
    for (int i = 0; Slider & glass : itemsOf(Stock::Glasses)) {
        slide(glass, true, {1.5f + 0.2f * i, 0.5f, soundOf(Stock::Glasses, i, kObjectEntry)});
        ++i;
    }
}

void SidePanel::slideFruitIn() {
    for (int i = 0; Slider & fruit : itemsOf(Stock::Fruit)) {
        slide(fruit, true, {0.5f + 0.2f * i, 1, soundOf(Stock::Fruit, i, kEntryOnce)});
        ++i;
    }
}

void SidePanel::slideOutWithFruit() {
    slideFrame(false, 2);
    for (int i = 0; Slider & fruit : itemsOf(Stock::Fruit)) {
        slide(fruit, false, {1.5f + 0.2f * i, 1, soundOf(Stock::Fruit, i, kObjectExit)});
        ++i;
    }
}

void SidePanel::slideInWithStraws() {
    slideFrame(true, 2);
    for (int i = 0; Slider & straw : itemsOf(Stock::Straws)) {
        const SlideSound* sound = soundOf(Stock::Straws, i, kEntryOnce);
        slide(straw, true, sound ? Slide{3 + 0.2f * i, 1, sound} : Slide{0, 0});
        ++i;
    }
}

}  // namespace mq::party

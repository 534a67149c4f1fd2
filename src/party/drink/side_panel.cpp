/*
 * Builds the five stocks of the drink game's panel up front, then shows one page of one stock at a
 * time by changing scale and opacity. `open_` decides which items the paging, picking and bouncing
 * code works on, and `pager_` holds the page within that stock, so the two have to change
 * together. The slide methods mostly address a stock by name instead, whichever one is open.
 */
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

constexpr Point kOffScreen{500, 0};
constexpr int kUntouchedArrowOpacity = 100;
constexpr SlideSound kEntryOnce{kObjectEntry.file};
constexpr SlideSound kObjectExit{"object exit.mp3", 1};

const StockRow& rowOf(Stock stock) { return kStocks[static_cast<int>(stock)]; }

/// Only the items of the first page are heard.
std::optional<SlideSound> soundOf(Stock stock, int index, SlideSound sound) {
    return index < rowOf(stock).perPage ? std::optional(sound) : std::nullopt;
}

}  // namespace

// `itemAt` goes by opacity, so clearing it also keeps the item from being picked. `showPage` puts
// back only the opacity and leaves the scale to the bounce.
void SidePanel::Item::hide() const {
    sprite()->setScale(0);
    sprite()->setOpacity(0);
}

// `pager_` is built from `up_`, `down_` and `open_`, so it must stay declared after them in the
// class: members are initialised in the order of declaration, not of this list.
SidePanel::SidePanel(float sideOffset)
    : board_(addSlider("DMV_Panel.png", {sideOffset + 913, 425})),
      down_(addSlider("DMV_PanelNext.png", {sideOffset + 923, 180})),
      up_(addSlider("DMV_PanelNext.png", {sideOffset + 923, 705})),
      pager_(pagerFor(open_)) {
    down_.sprite()->setFlippedY(true);
    up_.sprite()->setOpacity(kUntouchedArrowOpacity);
    for (const float y : {540, 405, 270}) shelves_.push_back(addSlider("DMV_PanelShelf.png", {sideOffset + 922, y}));
    for (int stock = 0; stock < std::ssize(kStocks); ++stock) addStock(static_cast<Stock>(stock), sideOffset);
}

Slider SidePanel::addSlider(const std::string& image, Point place) {
    return {createSprite(this, image, place), kOffScreen};
}

void SidePanel::addStock(Stock stock, float sideOffset) {
    const StockRow& row = rowOf(stock);
    for (int i = 0; i < row.count; ++i) {
        // The heights repeat. Fruit has two, so items 0, 2 and 4 stand at 561 and items 1, 3 and 5
        // at 321, which gives its pages of two the same layout.
        const Point place{sideOffset + row.x, row.heights[i % row.heights.size()]};
        Sprite* sprite = createSprite(this, getFormatedString(row.image, i), place);
        // Its glow and its tick go when it does.
        sprite->passOpacityToChildren(true);
        Item item{Slider(sprite, row.slidesIn ? kOffScreen : Point{})};
        item.hide();
        if (row.glows) {
            item.glow = createSprite(sprite, "DMV_SelectedGlow.png", sprite->middle(), 1);
            item.glow->setVisible(false);
        }
        itemsOf(stock).push_back(item);
    }
}

// Pages -------------------------------------------------------------------------------------------------------------

Pager SidePanel::pagerFor(Stock stock) const {
    return {up_.sprite(), down_.sprite(), rowOf(stock).offered, rowOf(stock).perPage};
}

void SidePanel::open(Stock stock) {
    // Works on the stock in `open_`, so it must come before the assignment below, or the old
    // stock's items would stay on view.
    HideAllSubpanel();
    for (const Slider& shelf : shelves_) shelf.sprite()->setScale(stock == Stock::Glasses ? 1 : 0);
    open_ = stock;
    pager_ = pagerFor(stock);
    showPage(0.1f);
}

void SidePanel::HideAllSubpanel() {
    for (const Item& item : items()) item.hide();
}

void SidePanel::rewind() {
    pager_.rewind();
    pager_.showArrows();
}

bool SidePanel::pressArrow(const Touch& touch) {
    Sprite* arrow = pager_.arrowAt(touch);
    if (!arrow || arrow->runsAction()) return false;
    TapSound();
    // The pager moves on at once, but the items change 0.1 seconds later in `SubPanelNextPrev`,
    // which reads the page set here.
    pager_.turn(arrow);
    scheduleOnce(&SidePanel::SubPanelNextPrev, 0.1f);
    return true;
}

void SidePanel::SubPanelNextPrev() {
    pager_.showArrows();
    // Ends unfinished movement first, as a bounce still running could scale an item up again after
    // it was hidden.
    for (const Item& item : items()) item.settle();
    HideAllSubpanel();
    showPage(pager_.onFirstPage() ? rowOf(open_).firstPageDelay : 0.01f);
}

void SidePanel::showPage(float delayPerItem) {
    for (int i = 0; i < std::ssize(items()); ++i) {
        if (!pager_.shows(i)) continue;
        item(i)->setOpacity(kReadyOpacity);
        // The delay counts from the start of the stock, not of the page. At 0.01, items 3 to 5
        // wait 0.03, 0.04 and 0.05 seconds.
        BouncingJelly(item(i), 0.2f, delayPerItem * i);
    }
}

// Choosing ----------------------------------------------------------------------------------------------------------

std::optional<int> SidePanel::itemAt(const Touch& touch) const {
    for (int i = 0; i < std::ssize(items()); ++i) {
        if (touch.hits(item(i)) && item(i)->opacity() == kReadyOpacity && !item(i)->runsAction()) return i;
    }
    return std::nullopt;
}

void SidePanel::singleOut(int index) {
    for (const Item& each : items()) {
        each.settle();
        each.sprite()->setScale(1);
    }
    BouncingJelly(item(index));
}

void SidePanel::highlight(int index) {
    // Needs an open stock whose row has `glows` set; in the others `glow` is null.
    for (const Item& each : items()) each.glow->setVisible(each.sprite() == item(index));
    BouncingJelly(item(index));
}

// Slides ------------------------------------------------------------------------------------------------------------

void SidePanel::slideFrameIn(float delay) {
    board_.slideIn(delay, 0.5f, kPanelEntry);
    for (Slider* arrow : {&down_, &up_}) arrow->slideIn(delay, 0.5f);
}

void SidePanel::slideInWithGlasses() {
    slideFrameIn(0.2f);
    for (Slider& shelf : shelves_) shelf.slideIn(0.2f, 0.5f);
    auto& glasses = itemsOf(Stock::Glasses);
    for (int i = 0; i < std::ssize(glasses); ++i) {
        glasses[i].slideIn(1.5f + 0.2f * i, 0.5f, soundOf(Stock::Glasses, i, kObjectEntry));
    }
}

void SidePanel::slideFruitIn() {
    auto& fruit = itemsOf(Stock::Fruit);
    for (int i = 0; i < std::ssize(fruit); ++i) {
        fruit[i].slideIn(0.5f + 0.2f * i, 1, soundOf(Stock::Fruit, i, kEntryOnce));
    }
}

void SidePanel::slideOutWithFruit(float delay) {
    board_.slideOut(delay + 2, 0.5f, kPanelExit);
    for (Slider* arrow : {&down_, &up_}) arrow->slideOut(delay + 2, 0.5f);
    auto& fruit = itemsOf(Stock::Fruit);
    for (int i = 0; i < std::ssize(fruit); ++i) {
        // The first fruit leaves ahead of the panel: with a delay of 0, item 0 starts at 1.5
        // seconds, item 1 at 1.7 and the board at 2.
        fruit[i].slideOut(delay + 1.5f + 0.2f * i, 1, soundOf(Stock::Fruit, i, kObjectExit));
    }
}

void SidePanel::slideInWithStraws() {
    slideFrameIn(2);
    auto& straws = itemsOf(Stock::Straws);
    for (int i = 0; i < std::ssize(straws); ++i) {
        // `pager_` answers for the open stock, so this relies on Straws being open.
        if (pager_.shows(i)) {
            straws[i].slideIn(3 + 0.2f * i, 1, kEntryOnce);
        } else {
            // Straws of later pages go to their places at once and silently, ready for when the
            // player pages to them.
            straws[i].slideIn(0, 0);
        }
    }
}

}  // namespace mq::party

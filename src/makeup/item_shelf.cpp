/*
 * Builds the side shelf with the thumbnails of all categories at once and shows one category by
 * scaling the others to nothing. Opening a category rearranges the boards, clears the thumbnails
 * and bounces the new ones in; necklaces are then paged in pairs. The worn items come from the
 * game state at construction, and later marks come from the scene. The arrows' opacity tells
 * whether a page can be turned, which keeps the page number in range.
 */
#include "makeup/item_shelf.h"

#include <exception>

#include "shell/toolkit/toolkit.h"

namespace mq::makeup {
namespace {

constexpr const char* kPanelImage = "Makeup_SidePanel.png";
constexpr Point kSlide{-500, 0};

constexpr std::array kBoards{Point{168.93, 576.71}, Point{168.93, 419.97}, Point{168.93, 264.21}};
constexpr std::array kNecklaceBoards{Point{168.93, 505.85}, Point{168.93, 353.1}};

constexpr int kNecklacesPerPage = 2;
// Pages count from 0, so ten necklaces at two to a page make 4 the last.
constexpr int kLastPage = kNecklaceCount / kNecklacesPerPage - 1;
constexpr int kUnturnedOpacity = 100;  ///< Of the previous-page arrow, until a page has been turned.

Point thumbnailPosition(const GirlTable& girl, Category category, int item) {
    const auto of = [item](const PointPerItem& points) { return points[item - 1]; };
    switch (category) {
        case Hair: return of(girl.hairThumbnails);
        case Blush: return of({{{165.93, 644.63}, {165.93, 484.89}, {165.93, 327.14}}});
        case Earrings: return of({{{169.93, 646.63}, {173.92, 489.89}, {172.92, 333.13}}});
        case Iris: return of({{{168.93, 624.66}, {168.93, 466.92}, {168.93, 310.17}}});
        case Lips: return of({{{166.93, 651.62}, {166.93, 494.88}, {166.93, 338.12}}});
        // Odd necklaces take the upper board and even ones the lower: item 7 stands at 584.72 and
        // item 8 at 430.98.
        case Necklace: return {167.93, item % kNecklacesPerPage == 1 ? 584.72 : 430.98};
        case Headpiece: return of({{{169.93, 646.63}, {173.92, 489.89}, {172.92, 333.16}}});
        default: return of({{{165.93, 623.67}, {165.93, 465.93}, {165.93, 309.17}}});
    }
}

void setOpacityOf(Sprite* arrow, int opacity) {
    // The arrows stay null if furnishing failed under guardsShelf.
    if (arrow) arrow->setOpacity(opacity);
}

}  // namespace

// The table is kept by reference and must outlive the shelf. The panel starts 500 units right of
// its final place, which slideIn makes up for.
ItemShelf::ItemShelf(const GirlTable& girl, float sideOffset)
    : Sprite(kPanelImage, Point{900.36f + sideOffset, 441.91} - kSlide), girl_(girl) {
    try {
        furnish();
        stock();
    } catch (const std::exception&) {
        // Without guardsShelf the failure goes on to the caller. With it, whatever was made so far
        // stays, so the code below must cope with short lists.
        if (!girl.rules.guardsShelf) throw;
    }
    for (const Category category : kCategories) {
        const int worn = wornItem(category);
        // A Replace category with nothing worn marks its first item, while a Toggle category marks
        // none. The game state is left as it was.
        mark(category, worn == kNoItem && rowOf(category).choice == Choice::Replace ? 1 : worn);
    }
    // Plates and hair are shifted on top of the panel's own shift, because slideIn moves them
    // separately. This comes after stocking, when their proper places are set.
    for (Sprite* plate : pagePlates_) plate->setPosition(plate->position() - kSlide);
    for (Sprite* hair : thumbnails_[Hair]) hair->setPosition(hair->position() - kSlide);
}

void ItemShelf::furnish() {
    createSprite(this, kPanelImage, middle() - Point{0, 100}, -1);
    for (const Point board : kBoards) boards_.push_back(createSprite(this, "Makeup_SidePanelShelf.png", board, 1));

    const auto addPlate = [this](const char* image, Point position) {
        Sprite* plate = pagePlates_.emplace_back(createSprite(this, image, position, 1));
        plate->setVisible(false);
        plate->setScale(0.7f);
        return plate;
    };
    nextArrow_ = createSprite(addPlate("Makeup_NextPanel.png", {170.92, 316.16}), "LS_BP_Next.png", {72.02, 76.05}, 1);
    previousArrow_ =
        createSprite(addPlate("Makeup_PrevPanel.png", {173.92, 671.59}), "LS_BP_prev.png", {64.52, 114.97}, 1);
    previousArrow_->setOpacity(kUnturnedOpacity);
}

void ItemShelf::stock() {
    for (const Category category : kCategories) {
        for (int item = 1; item <= itemCount(category); ++item) {
            Sprite* thumbnail = createSprite(this, thumbnailImage(girl_.word, category, item),
                                             thumbnailPosition(girl_, category, item), 1);
            // Hair is the category open at the start, so only its thumbnails keep their size.
            if (category != category_) thumbnail->setScale(0);
            // Added in item order, so item n is at index n - 1 even when stocking stops halfway.
            thumbnails_[category].push_back(thumbnail);
        }
    }
}

void ItemShelf::slideIn() {
    audio::playEffect(kPanelEntry.file);
    run(sequence(wait(0.2f), slideBy(0.5f, kSlide)));
    for (Sprite* plate : pagePlates_) plate->run(sequence(wait(0.2f), slideBy(0.5f, kSlide)));
    // The three hair thumbnails follow the panel at 1.5, 1.7 and 1.9 seconds.
    for (float delay = 1.5f; Sprite * hair : thumbnails_[Hair]) {
        hair->run(sequence(wait(delay), slideBy(0.5f, kSlide, kObjectEntry)));
        delay += 0.2f;
    }
}

void ItemShelf::open(Category category) {
    // Set before arrangeBoards, which reads it to choose the layout.
    category_ = category;
    page_ = 0;
    arrangeBoards();
    setOpacityOf(nextArrow_, kReadyOpacity);
    setOpacityOf(previousArrow_, kUnturnedOpacity);
    // Must come before the bounces, as it stops the actions of every thumbnail.
    clear();
    const int shown = category == Necklace ? kNecklacesPerPage : kItemCount;
    for (int place = 0; place < shown; ++place) {
        if (Sprite* item = thumbnail(category, place + 1)) BouncingJelly(item, 0.2f, 0.5f + 0.1f * place);
    }
}

void ItemShelf::arrangeBoards() {
    const bool paged = category_ == Necklace;
    for (std::size_t i = 0; i < boards_.size(); ++i) {
        // Necklaces use the first two boards at places of their own, and the third is hidden.
        // Other categories get all three back at their usual places.
        const bool holdsNecklace = paged && i < kNecklaceBoards.size();
        boards_[i]->setPosition(holdsNecklace ? kNecklaceBoards[i] : kBoards[i]);
        boards_[i]->setVisible(holdsNecklace || !paged);
    }
    for (Sprite* plate : pagePlates_) plate->setVisible(paged);
}

// A bounce that ran on would grow its thumbnail back over the new ones.
void ItemShelf::clear() {
    for (const Category category : kCategories) {
        for (Sprite* thumbnail : thumbnails_[category]) {
            thumbnail->stopActions();
            thumbnail->setScale(0);
        }
    }
}

bool ItemShelf::offersTurn(Turn turn, const Touch& touch) const {
    // The category test comes first, as the arrows belong to necklaces alone.
    return category_ == Necklace && touch.hits(arrow(turn)) && arrow(turn)->opacity() == kReadyOpacity;
}

void ItemShelf::turnPage(Turn turn) {
    BouncingJelly(arrow(turn));
    clear();
    // The turn's value is the step, -1 or 1. There is no range check here, so call this only after
    // offersTurn has agreed.
    page_ += turn;
    for (int place = 0; place < kNecklacesPerPage; ++place) {
        // Page 3 shows items 3 * 2 + 1 = 7 and 8.
        Sprite* item = thumbnail(category_, page_ * kNecklacesPerPage + place + 1);
        if (!item) continue;
        if (girl_.rules.pagesBounceIn) {
            BouncingJelly(item, 0.2f, 0.2f + 0.1f * place);
        } else {
            item->setScale(1);
        }
    }
    setOpacityOf(previousArrow_, page_ == 0 ? kDisabledOpacity : kReadyOpacity);
    setOpacityOf(nextArrow_, page_ == kLastPage ? kDisabledOpacity : kReadyOpacity);
}

int ItemShelf::itemAt(const Touch& touch) const {
    for (int item = 1; item <= itemCount(category_); ++item) {
        if (touch.hits(thumbnail(category_, item))) return item;
    }
    return kNoItem;
}

// The item needs a thumbnail, as the result is used without a null check; pressItem asks only
// about an item that itemAt has just found.
bool ItemShelf::isMarked(int item) const { return thumbnail(category_, item)->color() == kSelectedTint; }

void ItemShelf::mark(Category category, int item) {
    // For kNoItem this is null, which matches no thumbnail, so all turn white.
    const Sprite* marked = thumbnail(category, item);
    for (Sprite* each : thumbnails_[category]) each->setColor(each == marked ? kSelectedTint : kWhite);
}

Sprite* ItemShelf::thumbnail(Category category, int item) const {
    const std::vector<Sprite*>& made = thumbnails_[category];
    // The bound is what was really made, not itemCount, which may be more after a guarded failure.
    return item >= 1 && item <= std::ssize(made) ? made[item - 1] : nullptr;
}

}  // namespace mq::makeup

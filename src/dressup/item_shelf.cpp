/*
 * Builds a panel of clothing thumbnails and pages through it. The furniture is built 500 to the
 * right of its place and slides in, while thumbnails are built in place at scale 0 and shown by a
 * bounce. Items are looked up by number within the open category, so the category has to be set
 * before anything bounces in. An arrow press swaps the shown dress and then settles both arrows
 * again.
 */
#include "dressup/item_shelf.h"

#include <exception>

#include "platform/files/files.h"
#include "shell/toolkit/toolkit.h"

namespace mq::dressup {
namespace {

constexpr Point kSlide{-500, 0};
constexpr int kMostItems = 15;

// Anchored at its top centre, so dresses of different heights hang from the same point. The hanger
// is a child at depth -1: it lies behind the dress and scales with it.
void hang(Sprite* dress) {
    dress->setPosition({947, 640});
    dress->setAnchor({0.5, 1});
    createSprite(dress, "D_Panel_Hanger.png", {dress->middle().x, dress->size().height - 12}, -1);
}

void putAway(Sprite* thumbnail) {
    if (!thumbnail) return;
    thumbnail->stopActions();
    thumbnail->setScale(0);
}

// The opacity is also what `pressArrow` reads to tell whether an arrow may be used. An arrow is
// null if `furnish` broke off early.
void enable(Sprite* arrow, bool enabled) {
    if (arrow) arrow->setOpacity(enabled ? kReadyOpacity : kDisabledOpacity);
}

}  // namespace

ItemShelf::ItemShelf(const GirlTable& girl) {
    setX(3.0f * state.I5_Width);
    try {
        furnish();
        for (const Category category : kCategories) stock(girl, category);
    } catch (const std::exception&) {
        // Play goes on with what was built.
    }
    // Stands after the try block, so that a half-built shelf is arranged too.
    arrangeFor(category_);
}

void ItemShelf::furnish() {
    const auto addPart = [this](const char* image, Point position, int zOrder) {
        // Subtracting the slide shifts a part the opposite way: x 900 becomes 1400, and
        // `SubPanelEntry` brings it back to 900.
        return furniture_.emplace_back(createSprite(this, image, position - kSlide, zOrder));
    };
    addPart("D_Panel.png", {900, 384}, 0);
    pagingParts_.push_back(addPart("D_Panel_Next.png", {946, 173}, 1));
    lowerArrow_ = pagingParts_.emplace_back(addPart("SubPanelPrevious.png", {949, 159}, 1));
    lowerArrow_->setRotation(180);
    pagingParts_.push_back(addPart("D_Panel_Previous.png", {953, 697}, 1));
    upperArrow_ = pagingParts_.emplace_back(addPart("SubPanelPrevious.png", {952, 729}, 1));
    for (const int y : {384, 184, 584}) boards_.push_back(addPart("D_Panel_Shelf.png", {947, y}, 0));
}

void ItemShelf::stock(const GirlTable& girl, Category category) {
    const char* prefix = category == Dress ? "Dress_" : girl.prefix;
    for (int item = 1; item <= kMostItems; ++item) {
        const std::string image = getFormatedString("%sThumb_%d_%d.png", prefix, numberOf(category), item);
        // The first missing number ends the category, so item n is found at index n - 1 without
        // gaps.
        if (!files::exists(image)) return;
        Sprite* thumbnail = thumbnails_[category].emplace_back(addAt<Sprite>(1, image));
        thumbnail->setScale(0);
        if (category == Dress) {
            hang(thumbnail);
        } else if (item <= kShelvedItems) {
            thumbnail->setPosition(girl.thumbnails[category][item - 1]);
        }
    }
}

void ItemShelf::SubPanelEntry() {
    // Item 1 waits 0.4 + 0.1 = 0.5 seconds, as long as the furniture takes to slide in.
    for (int item = 1; item <= kShelvedItems; ++item) bounceIn(item, 0.4f + 0.1f * item);
    audio::playEffect(kPanelEntry.file);
    for (Sprite* part : furniture_) part->run(slideBy(0.5f, kSlide));
}

void ItemShelf::HideSubPanel() { run(moveTo(0.3f, {state.I5_Width, 0})); }

void ItemShelf::open(Category category) {
    for (const auto& thumbnails : thumbnails_) {
        for (Sprite* thumbnail : thumbnails) putAway(thumbnail);
    }
    // `bounceIn` looks items up in this category, so it must be set first.
    category_ = category;
    shownDress_ = 1;
    const int shown = category == Dress ? 1 : kShelvedItems;
    for (int item = 1; item <= shown; ++item) bounceIn(item, 0.1f * static_cast<float>(category));
    arrangeFor(category);
}

void ItemShelf::arrangeFor(Category category) {
    for (Sprite* board : boards_) board->setVisible(category != Dress);
    for (Sprite* part : pagingParts_) part->setVisible(category == Dress);
    enable(lowerArrow_, true);
    enable(upperArrow_, false);
}

bool ItemShelf::pressArrow(const Touch& touch, Sprite* arrow, int step) {
    if (!touch.hits(arrow) || !arrow->visible() || arrow->opacity() != kReadyOpacity) return false;
    audio::playEffect("Other button.mp3");
    BouncingJelly(arrow);
    putAway(thumbnail(Dress, shownDress_));
    shownDress_ += step;
    bounceIn(shownDress_, 0);
    // After a step back, a next dress surely exists: the one just left. After a step on, it is
    // looked up: with four dresses, going from 3 to 4 finds no fifth and dims the lower arrow.
    enable(lowerArrow_, step < 0 || thumbnail(Dress, shownDress_ + 1));
    enable(upperArrow_, shownDress_ > 1);
    return true;
}

void ItemShelf::bounceIn(int item, float delay) {
    if (Sprite* shown = thumbnail(category_, item)) BouncingJelly(shown, 0.2f, delay);
}

bool ItemShelf::offers(int item, const Touch& touch) const {
    const Sprite* offered = thumbnail(category_, item);
    return touch.hits(offered) && !offered->runsAction();
}

bool ItemShelf::isMarked(int item) const { return thumbnail(category_, item)->color() == kSelectedTint; }

void ItemShelf::unmarkAll() {
    for (Sprite* thumbnail : thumbnails_[category_]) {
        // A thumbnail that is stopped in mid-bounce would stay squashed.
        if (thumbnail->runsAction()) thumbnail->setScale(1);
        // Has to follow the check above, which would otherwise find no action running.
        thumbnail->stopActions();
        thumbnail->setColor(kWhite);
    }
}

void ItemShelf::mark(Category category, int item) {
    if (Sprite* marked = thumbnail(category, item)) marked->setColor(kSelectedTint);
}

Sprite* ItemShelf::thumbnail(Category category, int item) const {
    // Items count from 1. Null for 0 and past the end lets callers ask for a neighbour without
    // knowing the count.
    const std::vector<Sprite*>& made = thumbnails_[category];
    return item >= 1 && item <= std::ssize(made) ? made[item - 1] : nullptr;
}

}  // namespace mq::dressup

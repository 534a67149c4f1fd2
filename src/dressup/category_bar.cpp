/*
 * Builds the category icons, the panel and two paging arrows to the left of their places, and
 * slides them in when MainPanelEntry runs. The state is kept partly in the sprites: an arrow's
 * opacity tells whether it can be pressed, and an icon's tint tells which category is current. A
 * press on an arrow changes page_ at once and showPage follows a little later, while pressIcon
 * moves the tint and hands the category to the caller.
 */
#include "dressup/category_bar.h"

#include "shell/toolkit/toolkit.h"

namespace mq::dressup {
namespace {

constexpr Point kSlide{500, 0};
constexpr Point kAtFoot{0.5, 0};

}  // namespace

CategoryBar::CategoryBar() {
    setX(-3.0f * state.I5_Width);
    panel_ = createSprite(this, "D_Panel.png", Point{119, 384} - kSlide);
    panel_->setFlippedX(true);

    const auto addPagingPart = [this](const char* image, Point position) {
        return pagingParts_.emplace_back(createSprite(this, image, position - kSlide, 1));
    };
    addPagingPart("D_Panel_Next.png", {68, 173})->setScale(0.7f);
    lowerArrow_ = addPagingPart("SubPanelPrevious.png", {70, 159});
    lowerArrow_->setRotation(180);
    addPagingPart("D_Panel_Previous.png", {75, 670})->setScale(0.7f);
    upperArrow_ = addPagingPart("SubPanelPrevious.png", {74, 690});
    upperArrow_->setOpacity(kDisabledOpacity);

    for (const Category category : kCategories) {
        const CategoryRow& row = kCategoryRows[category];
        const std::string image = getFormatedString("Indian_Main_Thumb_%d.png", numberOf(category));
        Sprite* icon = icons_[category] = createSprite(this, image, Point{80, row.iconY} - kSlide);
        icon->setAnchor(kAtFoot);
        // The two pages share one column, so scale alone keeps the second page out of sight.
        if (row.page != page_) icon->setScale(0);
        Sprite* tick = ticks_[category] = createSprite(icon, "Img_Right_Mark.png", {69, -6});
        tick->setAnchor(kAtFoot);
        tick->setVisible(false);
    }
    // Hair is tinted from the start, so a press on it gives nothing until another category has
    // been chosen.
    mark(Hair);
}

void CategoryBar::MainPanelEntry() {
    panel_->run(sequence(wait(0.2f), slideBy(0.5f, kSlide, kPanelEntry)));
    for (Sprite* part : pagingParts_) part->run(sequence(wait(0.2f), slideBy(0.5f, kSlide)));
    // Icons start 0.2 apart: the first at 1.5, the seventh at 2.7. Those of the hidden page slide
    // too, so that they are in place when showPage grows them.
    for (float delay = 1.5f; Sprite * icon : icons_) {
        icon->run(sequence(wait(delay), slideBy(0.5f, kSlide, kObjectEntry)));
        delay += 0.2f;
    }
}

bool CategoryBar::pressArrow(const Touch& touch) {
    return pressArrow(touch, lowerArrow_, 1) || pressArrow(touch, upperArrow_, -1);
}

bool CategoryBar::pressArrow(const Touch& touch, Sprite* arrow, int step) {
    // A dimmed arrow has no page behind it and is passed over, which keeps page_ at 0 or 1.
    if (arrow->runsAction() || !touch.hits(arrow) || arrow->opacity() != kReadyOpacity) return false;
    audio::playEffect("Other button.mp3");
    BouncingJelly(arrow);
    page_ += step;
    (arrow == lowerArrow_ ? upperArrow_ : lowerArrow_)->setOpacity(kReadyOpacity);
    after(0.3f, [this] { showPage(); });
    return true;
}

void CategoryBar::showPage() {
    for (const Category category : kCategories) {
        Sprite* icon = icons_[category];
        icon->stopActions();  // A bounce that ran on would grow the icon back over the new page.
        icon->setScale(0);
        if (kCategoryRows[category].page == page_) BouncingJelly(icon);
    }
    (page_ == 0 ? upperArrow_ : lowerArrow_)->setOpacity(kDisabledOpacity);
}

std::optional<Category> CategoryBar::pressIcon(const Touch& touch) {
    for (const Category category : kCategories) {
        // The current icon is not white, so it is skipped and its category is not opened again.
        if (!touch.hits(icons_[category]) || icons_[category]->color() != kWhite) continue;
        audio::playEffect("main panel tap.mp3");
        mark(category);
        BouncingJelly(icons_[category]);
        return category;
    }
    return std::nullopt;
}

void CategoryBar::mark(Category current) {
    for (Sprite* icon : icons_) icon->setColor(icon == icons_[current] ? kSelectedTint : kWhite);
}

}  // namespace mq::dressup

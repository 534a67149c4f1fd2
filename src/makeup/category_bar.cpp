/*
 * Shows the category icons three to a page, turns the pages and tints the current category.
 * Everything is built 500 units low and hidden or scaled to nothing where it is not on the first
 * page; slideIn then brings the parts up. The arrows' opacity and the icons' tint are not just
 * looks: they are the state that decides which touches count.
 */
#include "makeup/category_bar.h"

#include "shell/toolkit/toolkit.h"

namespace mq::makeup {
namespace {

constexpr const char* kBarImage = "Makeup_BottomPanel.png";
constexpr Point kRise{0, 500};
constexpr int kIconsPerPage = 3;

// Categories count from 1 and pages from 0. Iris, 8, is on page 2 at place 1, and Headpiece, 11,
// on page 3, which holds only two icons.
constexpr int pageOf(Category category) { return (category - 1) / kIconsPerPage; }
constexpr float placeOnPage(Category category) { return static_cast<float>((category - 1) % kIconsPerPage); }

}  // namespace

CategoryBar::CategoryBar() : Sprite(kBarImage, Point{512, 120.43} - kRise) {
    // What shows is a stretched copy, so that the icons keep their shape.
    setOpacity(0);
    createSprite(this, kBarImage, middle())->setScaleX(1.3f);

    // The arrows are lowered within a bar that is itself lowered, so slideIn has to move them as
    // well as the bar.
    rightArrow_ = createSprite(this, "Makeup_PanelButton.png", Point{953.28, 178.91} - kRise, 1);
    leftArrow_ = createSprite(this, "Makeup_PanelButton.png", Point{89.7, 174.92} - kRise, 1);
    leftArrow_->setFlippedX(true);
    leftArrow_->setOpacity(kDisabledOpacity);

    for (const Category category : kCategories) {
        const CategoryRow& row = rowOf(category);
        Sprite* icon = createSprite(this, getFormatedString("Makeup_MainThumb_%d.png", category), row.icon, 1);
        if (pageOf(category) == 0) {
            icon->setPosition(row.icon - kRise);
        } else {
            // Icons of later pages already stand at their final place and appear by growing, so
            // they take no part in the slide.
            icon->setScale(0);
        }
        icons_[category] = icon;
        ticks_[category] = createSprite(icon, "Img_Right_Mark.png", row.tick);
        ticks_[category]->setVisible(false);
    }
    mark(Hair);
}

void CategoryBar::slideIn() {
    audio::playEffect(kPanelEntry.file);
    for (Sprite* part : std::array<Sprite*, 3>{this, rightArrow_, leftArrow_}) {
        part->run(sequence(wait(0.2f), slideBy(0.5f, kRise)));
    }
    for (const Category category : {Hair, Brows, Lashes}) {
        // The first three icons start one after another, at 1.2, 1.4 and 1.6 seconds, after the
        // bar has arrived at 0.7.
        icons_[category]->run(sequence(wait(1.2f + 0.2f * placeOnPage(category)), slideBy(0.5f, kRise, kObjectEntry)));
    }
}

bool CategoryBar::toggleHidden(float seconds) {
    hidden_ = !hidden_;
    run(moveBy(seconds, hidden_ ? -kRise : kRise));
    return hidden_;
}

bool CategoryBar::pressArrow(const Touch& touch) {
    return pressArrow(touch, leftArrow_, -1) || pressArrow(touch, rightArrow_, 1);
}

bool CategoryBar::pressArrow(const Touch& touch, Sprite* arrow, int step) {
    // Only an arrow at full readiness turns the page. This is what keeps page_ between 0 and 3, as
    // the step itself is unchecked.
    if (!touch.hits(arrow) || arrow->opacity() != kReadyOpacity) return false;
    TapButtonSound();
    BouncingJelly(arrow);
    page_ += step;
    changeBottomPanel();
    return true;
}

void CategoryBar::changeBottomPanel() {
    for (const Category category : kCategories) {
        Sprite* icon = icons_[category];
        // A bounce still running would scale an icon of the old page up again.
        icon->stopActions();
        icon->setScale(0);
        if (pageOf(category) == page_) BouncingJelly(icon, 0.2f, 0.2f + 0.1f * placeOnPage(category));
    }
    leftArrow_->setOpacity(page_ == 0 ? kDisabledOpacity : kReadyOpacity);
    rightArrow_->setOpacity(page_ == pageOf(kCategories.back()) ? kDisabledOpacity : kReadyOpacity);
}

bool CategoryBar::offers(Category category, const Touch& touch) const {
    // White means not current, since mark tints just the current icon.
    return touch.hits(icons_[category]) && icons_[category]->color() == kWhite;
}

void CategoryBar::mark(Category current) {
    for (const Category category : kCategories)
        icons_[category]->setColor(category == current ? kSelectedTint : kWhite);
}

}  // namespace mq::makeup

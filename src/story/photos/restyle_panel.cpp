/*
 * Builds a panel of thumbnails, moves it in and out of view, and turns touches into a page change,
 * a close or an item. An item's page is its index divided by the number of rows, and page_ decides
 * which tiles stand in place while the rest are parked at scale 0. Sprites hold the rest of the
 * state: the colour of `tinted` records the choice, and the opacity of a button tells whether it
 * may be pressed. Each move first stops the actions already running, so that an old one cannot
 * fight the new one.
 */
#include "story/photos/restyle_panel.h"

#include "shell/toolkit/toolkit.h"

namespace mq::story {
namespace {

/// The pieces of the category panel start this far from their places.
constexpr Point kWings{500, 0};
constexpr Point kOffStage{2048, 0};

// The pulse of a tile loops forever, so it has to stop before the scale is set, or it would make
// the tile grow again.
void putAway(Sprite* tile) {
    tile->stopActions();
    tile->setScale(0);
    tile->setVisible(false);
    tile->setPosition(kParked);
}

// The opacity is the enabled flag, so a paging button that updatePagingButtons() has dimmed lets
// the touch through.
bool isReady(const Sprite* button, const Touch& touch) {
    return touch.hits(button) && button->opacity() == kReadyOpacity;
}

}  // namespace

RestylePanel::RestylePanel(const RestylePanelLayout& layout, Kind kind) : layout_(layout) {
    const bool categories = kind == Kind::Categories;
    setPosition(kParked);
    setAnchor({0.5f, 0});
    // The pieces of the category panel are built 500 too far to the right: the board at 1432 ends
    // up at 932 once PanelEntry() has slid it by -kWings, and the buttons at 1457 end up at 957.
    board_ = categories ? createSprite(this, "PSMainPanel.png", {1432, 417})
                        : createSprite(this, "PSSubPanel.png", {816, 413});
    for (int item = 0; item < layout_.items; ++item) addThumbnail(item, categories ? kWings : Point{});
    // A layout with firstIsChosen needs at least one item, since front() of an empty vector is
    // undefined.
    if (layout_.firstIsChosen) thumbnails_.front().tinted->setColor(kSelectedTint);

    const float buttonsX = categories ? 1457 : 817;
    down_ = createSprite(this, "PSPanelDownBTN.png", {buttonsX, 158});
    down_->setAnchor({0.5f, 1});
    up_ = createSprite(this, "PSPanelUpBTN.png", {buttonsX, 670});
    up_->setAnchor({0.5f, 0});
    updatePagingButtons();
    if (!categories) close_ = createSprite(this, "PSSubPanelClose.png", {723, 602});
}

void RestylePanel::addThumbnail(int item, Point offset) {
    Sprite* tile = createSprite(this, getFormatedString(layout_.image, item + 1), placeOf(item) + offset);
    Sprite* icon = layout_.icon ? createSprite(tile, getFormatedString(layout_.icon, item + 1), tile->middle()) : tile;
    if (pageOf(item) != page_) putAway(tile);
    thumbnails_.push_back({tile, layout_.iconTakesTint ? icon : tile});
}

// Coming and going --------------------------------------------------------------------------------------------------

Point RestylePanel::home() { return {3 * state.I5_Width, 20}; }

// The pulses start when the panel has arrived after 0.5 s, and PanelEntry() follows at 1 s. Its
// slides are relative, so a second entry would carry the pieces 500 past their places.
void RestylePanel::MainPanel_IN() {
    stopActions();
    setPosition({layout_.entersFrom, home().y});
    run(sequence(eased(Ease::BackIn, together(moveTo(0.5f, home()), scaleTo(0.5f, 1))), call([this] {
                     for (int item = 0; item < layout_.items; ++item) pulseUnlessTinted(item);
                 })));
    scheduleOnce(&RestylePanel::PanelEntry, 1);
}

void RestylePanel::PanelEntry() {
    for (Sprite* piece : {board_, down_}) piece->run(sequence(wait(0.2f), slideBy(0.5f, -kWings)));
    up_->run(sequence(wait(0.2f), slideBy(0.5f, -kWings, {kPanelEntry.file, 0.5f, 1})));
    // The thumbnails follow the board one by one: item 0 sets off after 1.5 s, item 3 after 2.1 s.
    for (int item = 0; item < layout_.items; ++item)
        thumbnail(item)->run(sequence(wait(1.5f + 0.2f * item), slideBy(0.5f, -kWings, kObjectEntry)));
}

void RestylePanel::slideIn() {
    for (const Thumbnail& each : thumbnails_) {
        each.tile->stopActions();
        each.tile->setScale(0);
    }
    // The parent runs the sound because the stopActions() on this panel just below would cancel
    // it.
    parent()->run(sequence(wait(0.5f), playSound(kObjectEntry.file)));
    stopActions();
    setPosition({layout_.entersFrom, 0});
    run(sequence(eased(Ease::BackInOut, together(moveTo(1, home()), scaleTo(1, 1))), call([this] {
                     for (int item = 0; item < layout_.items; ++item) {
                         // bounceIn() stops the tile's actions, so the pulse has to be started
                         // after it.
                         bounceIn(item);
                         pulseUnlessTinted(item);
                     }
                 })));
}

void RestylePanel::slideOut() {
    stopActions();
    run(sequence(eased(Ease::BackOut, together(moveTo(0.5f, kOffStage), scaleTo(0.5f, 0.5f))), place(kParked)));
}

void RestylePanel::bounceIn(int item) {
    Sprite* tile = thumbnail(item);
    tile->stopActions();
    tile->setScale(0);
    BouncingJelly(tile, 0.2f, 0.1f * item);
}

// The wait in front grows with the index, which keeps neighbours out of step: a round takes 2.5 s
// for item 0 and 2.7 s for item 2.
void RestylePanel::pulseUnlessTinted(int item) {
    if (thumbnail(item)->color() != kWhite) return;
    thumbnail(item)->run(forever(wait(0.1f * (item + 1)), scaleTo(0.2f, 1.1f), scaleTo(0.2f, 1), wait(2)));
}

// Buttons -----------------------------------------------------------------------------------------------------------

bool RestylePanel::pressDown(const Touch& touch) { return pressPaging(touch, down_, 1); }
bool RestylePanel::pressUp(const Touch& touch) { return pressPaging(touch, up_, -1); }

// The opacity check in isReady() is what keeps page_ in range, as nothing here clamps it. With 6
// items in 4 rows, a press on down_ parks all the tiles and then puts items 4 and 5 in rows 0 and
// 1.
bool RestylePanel::pressPaging(const Touch& touch, Sprite* button, int pages) {
    if (!isReady(button, touch) || button->runsAction()) return false;
    // The empty wait is a lock: runsAction() stays true for a second, so neither button can turn
    // another page meanwhile. The bounce has to come after stopActions(), which would end it.
    for (Sprite* locked : {down_, up_}) {
        locked->stopActions();
        locked->run(wait(1));
    }
    TapButtonSound();
    BouncingJelly(button);

    page_ += pages;
    for (int item = 0; item < layout_.items; ++item) {
        Sprite* tile = thumbnail(item);
        putAway(tile);
        if (pageOf(item) != page_) continue;
        tile->setPosition(placeOf(item));
        tile->setVisible(true);
        bounceIn(item);
    }
    audio::playEffect("Tool Entry & Exit 4.mp3");
    updatePagingButtons();
    return true;
}

void RestylePanel::updatePagingButtons() {
    // The last item, not the count, gives the last page: 8 items in 4 rows end on page 7 / 4 = 1,
    // while 8 / 4 would allow an empty page 2.
    down_->setOpacity(page_ < pageOf(layout_.items - 1) ? kReadyOpacity : kDisabledOpacity);
    up_->setOpacity(page_ > 0 ? kReadyOpacity : kDisabledOpacity);
}

// page_ is left alone, so the panel opens again on the page where it was closed. close_ is null on
// the category panel.
bool RestylePanel::pressClose(const Touch& touch) {
    if (!isReady(close_, touch)) return false;
    TapButtonSound();
    BouncingJelly(close_);
    slideOut();
    return true;
}

// Choosing ----------------------------------------------------------------------------------------------------------

std::optional<int> RestylePanel::itemAt(const Touch& touch) const {
    for (int item = 0; item < layout_.items; ++item) {
        if (touch.hits(thumbnail(item)) && thumbnails_[item].tinted->color() == kWhite) return item;
    }
    return std::nullopt;
}

// The old choice has to be cleared first, because clearChoice() stops the actions and whitens the
// tint of every item, this one included.
void RestylePanel::choose(int item) {
    clearChoice();
    BouncingJelly(thumbnail(item));
    thumbnails_[item].tinted->setColor(kSelectedTint);
}

void RestylePanel::clearChoice() {
    for (int item = 0; item < layout_.items; ++item) {
        thumbnail(item)->stopActions();
        // It may have been stopped before or in the middle of its bounce.
        if (pageOf(item) == page_) thumbnail(item)->setScale(1);
        thumbnails_[item].tinted->setColor(kWhite);
    }
}

}  // namespace mq::story

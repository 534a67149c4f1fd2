/*
 * Lays out the photo cards four to a page, pages through them and lets one be carried. A card's
 * index in cards_ decides its page and its place, so taking one out moves the later ones up. pick
 * sets held_; heldPhoto, carryTo, sendBack and giveUp read it unchecked and need it set, and the
 * last two empty it again.
 */
#include "story/photos/album_panel.h"

#include <algorithm>

#include "shell/toolkit/toolkit.h"

namespace mq::story {
namespace {

constexpr int kPerPage = 4;
constexpr Point kRise{0, 500};
constexpr int kCardZ = 10;
constexpr int kHeldZ = 20;

int pageOf(int index) { return index / kPerPage; }

}  // namespace

void AlbumPanel::createBottomPanel(const std::vector<std::string>& photos) {
    board_ = createSprite(&scene_, "AlbumPanel.png", Point{512, 187} - kRise, 9);
    for (const std::string& photo : photos) addCard(photo);
    next_ = createSprite(&scene_, "AlbumPanelNext.png", Point{845, 190} - kRise, 11);
    next_->setAnchor({0, 0.5f});
    previous_ = createSprite(&scene_, "AlbumPanelNext.png", Point{191, 190} - kRise, 11);
    previous_->setAnchor({1, 0.5f});
    previous_->setFlippedX(true);
    updateButtons();
    scene_.scheduleOnce("bring the panel in", 1, [this] { PanelEntry(); });
}

// Index 5 is the second on its page: x = 275 + 160 * 1 = 435.
Point AlbumPanel::placeOf(int index) { return {275 + 160 * (index % kPerPage), 191}; }

void AlbumPanel::addCard(const std::string& photo) {
    // Until the card is pushed below, count() is its own index.
    Sprite* border = createSprite(&scene_, "Album_panel_Bordel.png", placeOf(count()), kCardZ);
    Sprite* picture = createSprite(border, photo, border->middle(), -1);
    picture->setScale(0.215f, 0.2f);
    picture->setRotation(5);
    // Only the first page rises with the panel. Later cards already sit at their places, shrunk to
    // nothing until layOut shows them.
    if (pageOf(count()) == 0) {
        border->setPosition(border->position() - kRise);
    } else {
        border->setScale(0);
    }
    cards_.push_back({border, photo});
}

// The slides are relative to where the pieces were put, so this must run just once: a second run
// would lift them another 500.
void AlbumPanel::PanelEntry() {
    for (int i = 0; i < std::min(count(), kPerPage); ++i)
        cards_[i].border->run(sequence(wait(1.5f + 0.2f * i), slideBy(0.5f, kRise, kObjectEntry)));
    board_->run(sequence(wait(0.2f), slideBy(0.5f, kRise, kObjectEntry)));
    for (Sprite* button : {next_, previous_}) button->run(sequence(wait(0.2f), slideBy(0.5f, kRise)));
}

bool AlbumPanel::pressPaging(const Touch& touch) {
    for (Sprite* button : {next_, previous_}) {
        if (!touch.hits(button) || button->opacity() != kReadyOpacity) continue;
        turnPage(button, button == next_ ? 1 : -1);
        return true;
    }
    return false;
}

void AlbumPanel::turnPage(Sprite* button, int pages) {
    TapButtonSound();
    TapEffectCommon(button);
    page_ += pages;
    for (int i = 0; i < count(); ++i) {
        Sprite* border = cards_[i].border;
        // A slide or a pop that is still running would go on changing the card after it is parked.
        border->stopActions();
        border->setScale(0);
        border->setVisible(false);
        border->setPosition(kParked);
        if (pageOf(i) == page_) layOut(i, 0.3f + 0.04f * (i % kPerPage));
    }
    audio::playEffect("Tool Entry & Exit 4.mp3");
    updateButtons();
}

void AlbumPanel::layOut(int index, float seconds) {
    Sprite* border = cards_[index].border;
    border->stopActions();
    border->setPosition(placeOf(index));
    border->setVisible(true);
    border->run(eased(Ease::BackOut, scaleTo(seconds, 1)));
}

void AlbumPanel::updateButtons() {
    // With 10 photos the last page is 9 / 4 = 2, so Next is ready on pages 0 and 1. With none, -1
    // / 4 gives 0 and both buttons are disabled.
    next_->setOpacity(page_ < pageOf(count() - 1) ? kReadyOpacity : kDisabledOpacity);
    previous_->setOpacity(page_ > 0 ? kReadyOpacity : kDisabledOpacity);
}

bool AlbumPanel::pick(const Touch& touch) {
    for (int i = 0; i < count(); ++i) {
        Sprite* border = cards_[i].border;
        if (!touch.hits(border)) continue;
        audio::playEffect("common pick.mp3");
        held_ = i;
        border->stopActions();
        border->setZOrder(kHeldZ);
        // The action just stopped may have left the card at another size.
        border->setScale(1);
        border->run(sequence(scaleTo(0.1f, 0.9f), scaleTo(0.1f, 1)));
        return true;
    }
    return false;
}

void AlbumPanel::sendBack() {
    Sprite* border = cards_[*held_].border;
    border->stopActions();
    border->setScale(1);
    // The card keeps its raised z order until it has landed, so it passes over the others on its
    // way.
    border->run(sequence(moveTo(0.2f, placeOf(*held_)), ZorderLocal::create(kCardZ)));
    held_.reset();
}

void AlbumPanel::giveUp() {
    cards_[*held_].border->removeFromParent();
    cards_.erase(cards_.begin() + *held_);
    held_.reset();
    // If the last of nine cards goes, page 2 is left empty: the highest index is now 7, and the
    // panel falls back to page 1.
    page_ = std::min(page_, pageOf(count() - 1));
    updateButtons();
    for (int i = 0; i < count(); ++i) {
        if (pageOf(i) != page_) continue;
        audio::playEffect("photo put.mp3");
        layOut(i, 0.2f);
    }
}

}  // namespace mq::story

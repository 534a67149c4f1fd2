/*
 * Lays the dance moves out in a column, three to a page, each as a thumbnail with an icon. The
 * first page slides in; after that, a page turn redraws the column from the pager's state. The
 * owner puts a touch to pressArrow and offers, and reports a pick through markDanced, which shifts
 * the tint and shuts out a repeat.
 */
#include "party/dance/move_column.h"

#include "shell/toolkit/toolkit.h"

namespace mq::party {
namespace {

constexpr int kPerPage = 3;
constexpr Point kOffScreen{500, 0};
constexpr Color kDancedTint{150, 150, 150};
constexpr SlideSound kEntry{kObjectEntry.file};

}  // namespace

// addArrow needs sideOffset_, and pager_ needs both arrows, so the order of the members in the
// class matters.
MoveColumn::MoveColumn(float sideOffset)
    : sideOffset_(sideOffset),
      next_(addArrow({955.27, 170.35})),
      previous_(addArrow({943.29, 672.53})),
      pager_(previous_, next_, kMoves, kPerPage) {
    previous_->setRotation(-180);
    pager_.showArrows();
    for (int k = 0; k < kMoves; ++k) {
        moves_[k].thumbnail = createSprite(this, "Img_Thubm_Back_1.png", kParked);
        moves_[k].icon = createSprite(this, getFormatedString("Img_Dacne_Effect_%d.png", k + 1), kParked);
    }
    // Move 0 counts as danced from the start, so it can't be the first pick.
    markDanced(0);
    slideFirstPageIn();
}

Sprite* MoveColumn::addArrow(Point position) {
    Sprite* arrow = createSprite(this, "Img_Dance_Next_Btn.png", position + kOffScreen + Point{sideOffset_, 0});
    arrow->run(sequence(wait(0.2f), slideBy(0.5f, -kOffScreen)));
    return arrow;
}

void MoveColumn::slideFirstPageIn() {
    for (int k = 0; k < kPerPage; ++k) {
        const auto [thumbnail, icon] = moves_[k];
        thumbnail->setPosition(slotOf(k) + kOffScreen);
        // Thumbnail k lands after 1.5 + 0.2k seconds, just as its icon sets off: for k = 2 both
        // happen at 1.9.
        thumbnail->run(sequence(wait(1), slideBy(0.5f + 0.2f * k, -kOffScreen, kEntry)));
        icon->setPosition(slotOf(k) + kOffScreen);
        icon->run(sequence(wait(1.5f + 0.2f * k), slideBy(0.5f, -kOffScreen, kEntry)));
    }
}

// Moves 1, 4 and 7 share row 1, at a height of 568.7 - 150 = 418.7.
Point MoveColumn::slotOf(int move) const { return {948.28f + sideOffset_, 568.7f - 150 * (move % kPerPage)}; }

bool MoveColumn::pressArrow(const Touch& touch) {
    Sprite* arrow = pager_.arrowAt(touch);
    if (!arrow) return false;
    TapSound();
    pager_.turn(arrow);
    Next_Prv_Item();
    return true;
}

void MoveColumn::Next_Prv_Item() {
    pager_.showArrows();
    for (int k = 0; k < kMoves; ++k) {
        for (Sprite* sprite : {moves_[k].thumbnail, moves_[k].icon}) {
            // Every move is shrunk first, so that those on other pages stay out of sight.
            sprite->setScale(0);
            if (!pager_.shows(k)) continue;
            sprite->setPosition(slotOf(k));
            BouncingJelly(sprite, 0.2f, 0.1f * (k % kPerPage));
        }
    }
}

bool MoveColumn::offers(int move, const Touch& touch) const { return move != danced_ && touch.hits(thumbnail(move)); }

void MoveColumn::markDanced(int move) {
    danced_ = move;
    for (int k = 0; k < kMoves; ++k) {
        for (Sprite* sprite : {moves_[k].thumbnail, moves_[k].icon}) sprite->setColor(k == move ? kDancedTint : kWhite);
    }
}

}  // namespace mq::party

/*
 * Selects, drags and changes stickers, with one decoration under edit at a time. A touch goes
 * through `press`, which either picks a sticker, by pointing `edited_` at its entry, or runs a
 * button on the entry picked earlier. `drag` and `drop` then act on `dragged_`, which is set only
 * for an unlocked sticker on the glass. Button opacity doubles as the enabled state, so it has to
 * follow changes of lock and of selection.
 */
#include "party/drink/sticker_editor.h"

#include "shell/toolkit/toolkit.h"

namespace mq::party {
namespace {

constexpr const char* kLockOpen = "SM_SLockopen.png";
constexpr const char* kLockClosed = "SM_SLockclose.png";

struct ButtonRow {
    const char* image;
    float y;
};

// In the order of `Button`.
constexpr ButtonRow kButtons[] = {{"SM_SRotat2.png", 598}, {"SM_SRotat1.png", 545}, {"SM_SFlip.png", 491},
                                  {"SM_SPlus.png", 359},   {"SM_SMinus.png", 303},  {kLockOpen, 249},
                                  {"SM_Sdelete.png", 193}};

constexpr float kHiddenX = -500;
constexpr float kTurnStep = 10;
constexpr double kScaleStep = 0.1;
constexpr float kLargest = 1.5f;
constexpr float kSmallest = 0.5f;
constexpr int kLiftedZ = 21;

}  // namespace

StickerEditor::StickerEditor(float sideOffset, Node* busy) : sideOffset_(sideOffset), busy_(busy) {
    setX(kHiddenX - sideOffset);
    createSprite(this, "SM_Spanel.png", {247, 393});
    for (int i = 0; i < ButtonCount; ++i) buttons_[i] = createSprite(this, kButtons[i].image, {249, kButtons[i].y});
    preview_ = add<Sprite>("", Point{246, 423});
    preview_->setScale(0.5f);
}

void StickerEditor::addSticker(Sprite* sticker) {
    // `edited_` keeps a pointer into `stickers_`. A deque leaves its elements in place when it
    // grows at the end; a vector could move them and break that pointer.
    edit(stickers_.emplace_back(Decoration{sticker}));
    showPanel();
}

void StickerEditor::useStrawSticker(Sprite* sticker) {
    strawSticker_ = {sticker};
    edit(strawSticker_);
}

void StickerEditor::edit(Decoration& decoration) {
    edited_ = &decoration;
    preview_->setImage(decoration.sprite->image());
    showButtonStates();
}

void StickerEditor::showButtonStates() {
    const auto [sprite, locked] = *edited_;
    buttons_[Lock]->setImage(locked ? kLockClosed : kLockOpen);
    for (const Button button : {TurnRight, TurnLeft, Flip, Delete}) enable(button, !locked);
    enable(Plus, !locked && sprite->scaleX() < kLargest);
    enable(Minus, !locked && sprite->scaleX() > kSmallest);
}

void StickerEditor::enable(Button button, bool enabled) {
    buttons_[button]->setOpacity(enabled ? kReadyOpacity : kDisabledOpacity);
}

bool StickerEditor::press(const Touch& touch) {
    // The end of the last touch is lost if the exit popup came up under the finger.
    drop();
    // Newest first, so where stickers overlap the one added last is picked.
    for (auto sticker = stickers_.rbegin(); sticker != stickers_.rend(); ++sticker) {
        if (!touch.hits(sticker->sprite)) continue;
        TapSound();
        showPanel();
        sticker->sprite->setZOrder(kLiftedZ);
        edit(*sticker);
        if (!sticker->locked) dragged_ = sticker->sprite;
        return !sticker->locked;
    }
    if (touch.hits(strawSticker_.sprite) && strawSticker_.sprite->visible()) {
        showPanel();
        edit(strawSticker_);
        return true;
    }
    for (int i = 0; i < ButtonCount; ++i) {
        if (!touch.hits(buttons_[i]) || buttons_[i]->opacity() != kReadyOpacity) continue;
        TapSound();
        PinchPanelButtonAction(static_cast<Button>(i));
        break;
    }
    return true;
}

void StickerEditor::PinchPanelButtonAction(Button button) {
    // The 0.1 second wait on `busy_` limits how fast presses count. `edited_` is null after a
    // deletion until another sticker is picked.
    if (busy_->runsAction() || !edited_) return;
    busy_->run(wait(0.1f));
    Sprite* sprite = edited_->sprite;
    switch (button) {
        case TurnRight: sprite->setRotation(sprite->rotation() + kTurnStep); break;
        case TurnLeft: sprite->setRotation(sprite->rotation() - kTurnStep); break;
        case Flip: sprite->setFlippedX(!sprite->flippedX()); break;
        case Plus: resize(Plus, Minus, sprite->scaleX() < kLargest, kScaleStep); break;
        case Minus: resize(Minus, Plus, sprite->scaleX() > kSmallest, -kScaleStep); break;
        case Lock:
            edited_->locked = !edited_->locked;
            showButtonStates();
            break;
        default: deleteEdited();
    }
}

void StickerEditor::resize(Button button, Button opposite, bool hasRoom, double step) {
    // The limit is noticed on the press after it is reached: from a scale of 1, five presses of
    // Plus lead to about 1.5, and the sixth only dims the button.
    if (!hasRoom) return enable(button, false);
    enable(opposite, true);
    edited_->sprite->setScale(static_cast<float>(edited_->sprite->scaleX() + step));
}

void StickerEditor::deleteEdited() {
    if (edited_ == &strawSticker_) {
        edited_->sprite->setVisible(false);
    } else {
        // The entry stays in `stickers_`, and only the sprite is moved out of the way. The straw
        // sticker is hidden instead, which is why `press` checks that it is visible.
        edited_->sprite->setPosition(kParked);
    }
    edited_ = nullptr;
    setX(kHiddenX);
}

void StickerEditor::drag(const Touch& touch) {
    // A sticker's position is relative to its parent, so the touch is converted first.
    if (dragged_) dragged_->setPosition(touch.in(*dragged_->parent()));
}

void StickerEditor::drop() {
    if (dragged_) dragged_->setZOrder(0);
    dragged_ = nullptr;
}

}  // namespace mq::party

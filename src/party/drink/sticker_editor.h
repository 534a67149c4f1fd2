#pragma once

#include <array>
#include <deque>

#include "platform/render/sprite.h"
#include "platform/scene/layer.h"

namespace mq::party {

/// The pinch panel, whose buttons turn, flip, scale, lock and delete the sticker in its preview. It also selects and
/// drags the stickers that it has been given.
class StickerEditor : public Layer {
public:
    /// The buttons do nothing while `busy` runs an action.
    StickerEditor(float sideOffset, Node* busy);

    /// Edits a new sticker on the glass, and brings the panel up.
    void addSticker(Sprite* sticker);
    /// Edits the sticker on the straw, unlocked. The panel stays where it is.
    void useStrawSticker(Sprite* sticker);

    /// Returns whether the touch is taken, which it is unless it hits a locked sticker on the glass.
    bool press(const Touch& touch);
    void drag(const Touch& touch);
    void drop();

private:
    enum Button { TurnRight, TurnLeft, Flip, Plus, Minus, Lock, Delete, ButtonCount };

    struct Decoration {
        Sprite* sprite = nullptr;
        bool locked = false;
    };

    void edit(Decoration& decoration);
    void showPanel() { setX(-sideOffset_); }
    void showButtonStates();
    void enable(Button button, bool enabled);
    void PinchPanelButtonAction(Button button);
    void resize(Button button, Button opposite, bool hasRoom, double step);
    void deleteEdited();

    float sideOffset_;
    Node* busy_;
    std::array<Sprite*, ButtonCount> buttons_{};
    Sprite* preview_ = nullptr;

    std::deque<Decoration> stickers_;  ///< Oldest first.
    Decoration strawSticker_;
    Decoration* edited_ = nullptr;
    Sprite* dragged_ = nullptr;
};

}  // namespace mq::party

#pragma once

#include <array>

#include "platform/scene/layer.h"
#include "shell/toolkit/paging.h"

namespace mq::party {

/// The thumbnails of the dance moves, three to a page between two arrows. It slides in by itself.
class MoveColumn : public Layer {
public:
    static constexpr int kMoves = 8;

    explicit MoveColumn(float sideOffset);

    /// Whether the touch turned the page.
    bool pressArrow(const Touch& touch);
    /// Whether the touch hits the move's thumbnail, and it is not the one being danced.
    bool offers(int move, const Touch& touch) const;
    void markDanced(int move);
    Sprite* thumbnail(int move) const { return moves_[move].thumbnail; }

private:
    struct Move {
        Sprite* thumbnail = nullptr;
        Sprite* icon = nullptr;
    };

    Sprite* addArrow(Point position);
    void slideFirstPageIn();
    void Next_Prv_Item();
    Point slotOf(int move) const;

    float sideOffset_;
    Sprite* next_;
    Sprite* previous_;
    Pager pager_;
    std::array<Move, kMoves> moves_;
    int danced_ = 0;
};

}  // namespace mq::party

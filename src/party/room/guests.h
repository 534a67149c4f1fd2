#pragma once

#include <vector>

#include "platform/skeleton/skeleton.h"

namespace mq::party {

/// Puts three dancing and two seated guests in the room, and keeps them moving.
class Guests : public Node {
public:
    explicit Guests(Node* room);

    /// The dancers stop, step back and fade away.
    void clearFloor();
    void returnToFloor();

private:
    void CharacterDanceAnimation();
    void CharacterSittingAnimation();

    std::vector<Skeleton*> dancers_;
    Skeleton* facingUs_ = nullptr;
    Skeleton* backToUs_ = nullptr;
    bool listening_ = false;  ///< To the announcement.
};

}  // namespace mq::party

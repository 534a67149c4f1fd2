#pragma once

#include "spa/tools/panel_scene.h"

namespace mq::spa {

/// Five stones, which are laid along the spine one by one and then dragged, in the same order, into a dish.
class HotStones {
public:
    explicit HotStones(PanelScene& scene);

    bool allPlaced() const { return placed_ == stones_.size(); }
    void showHint();
    void placeNext(const Rect& heldStone);

    void takeStone(const Touch& touch);
    // Both tell whether a stone was in hand.
    bool dragStone(Point finger);
    bool putStoneBack();

private:
    void bringDish();
    void showWayToDish();
    void layInDish(Sprite* stone);
    void finish();

    PanelScene& scene_;
    Sprite* dish_;
    std::vector<Sprite*> stones_;
    std::size_t placed_ = 0;
    std::size_t inDish_ = 0;
    bool inHand_ = false;
};

}  // namespace mq::spa

/*
 * Makes one hand, four arrows and six rings up front as children of the scene, then shows and
 * hides them on request.
 */
#include "spa/tools/hints.h"

namespace mq::spa {

// At 80 the hand is drawn above the arrows and rings at 10.
Hints::Hints(Node& scene) : hand_(scene.addAt<HintAnimation>(80)) {
    for (auto& arrow : arrows_) arrow = scene.addAt<HintAnimation>(10);
    for (auto& ring : rings_) ring = scene.addAt<HintAnimation>(10);
}

void Hints::hideArrows() {
    for (HintAnimation* arrow : arrows_) arrow->HideArrowHint();
}

void Hints::showDrag(float delay, Point from, Point to, float seconds) {
    hand_->OneWayHintAnimation(delay, from.x, from.y, to.x, to.y, -1, seconds);
}

void Hints::hideAll() {
    hideDrag();
    hideArrows();
    for (HintAnimation* ring : rings_) ring->HideRoundHint();
}

}  // namespace mq::spa

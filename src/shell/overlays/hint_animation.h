#pragma once

#include "platform/render/sprite.h"
#include "platform/scene/layer.h"

namespace mq {

/// Shows the player what to do, with a dragging hand, a tapping hand, an arrow and a ring. A new hint replaces the one
/// that its sprite was showing. A repeat count of -1 is endless.
class HintAnimation : public Layer {
public:
    HintAnimation();

    /// Bobs 15 units: 0 down, 1 up, 2 right, 3 left, 4 to 7 aslant.
    void ShowArrowHint(Point position, float rotation, float delay, int direction);
    void HideArrowHint();

    /// The hand drags from the first point to the second, 50 units to the right of both.
    void OneWayHintAnimation(float delay, float x1, float y1, float x2, float y2, int times, float seconds);
    void TwoWayHintAnimation(float delay, float x1, float y1, float x2, float y2, int times, float seconds);
    void DirectionalHandHint(float delay, float x1, float y1, float x2, float y2, int times, float seconds);
    void BlinkHint(Point position, int times);
    void BlinkHint(Point position, float delay, int times);

    void ShowTapHintHand(Point position, float rotation, float delay);
    void ShowTapHintArrow(Point position, float rotation, float delay);

    void RoundHint(Point position, float delay);
    void RoundHint_small(Point position, float delay);
    void HideRoundHint();

    void HideHint();

    static void setScalingEffect(Node* node);
    static void StopScalingEffect(Node* node);

private:
    void showHand(Point position);
    void pulseRing(Point position, float delay, float small, float large);

    Sprite* hand_ = nullptr;
    Sprite* ring_ = nullptr;
    Sprite* tapHand_ = nullptr;
    Sprite* arrow_ = nullptr;
};

}  // namespace mq

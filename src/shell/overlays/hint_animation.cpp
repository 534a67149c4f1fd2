/*
 * Plays tutorial hints on four sprites that are made once and reused. Each hint stops what its
 * sprite was doing, sets it up at the new place and runs a fresh sequence. Idle sprites wait far
 * off the canvas or hidden, and the hide methods send them back there. Hints on different sprites
 * can run side by side, but two on the same sprite cannot.
 */
#include "shell/overlays/hint_animation.h"

#include "shell/toolkit/toolkit.h"

namespace mq {
namespace {

constexpr Point kNeverShown{1000000, 1000000};
// The index is the `direction` of `ShowArrowHint`, so the order must not change.
constexpr Point kBobs[] = {{0, -15}, {0, 15}, {15, 0}, {-15, 0}, {-15, -15}, {15, 15}, {15, -15}, {-15, 15}};

void parkFaded(Sprite* sprite) {
    sprite->stopActions();
    sprite->setPosition({10000, 100000});
    // Hints on a sprite parked this way have to fade it in again before it can be seen.
    sprite->setOpacity(0);
}

void park(Sprite* sprite) {
    sprite->stopActions();
    sprite->setPosition(kParkedNear);
}

void tapAt(Sprite* sprite, Point anchor, Point position, float rotation, float delay, Action tapping) {
    sprite->stopActions();
    // Hidden until the delay is over, so that the sprite does not show at its new place too early.
    sprite->setVisible(false);
    sprite->setAnchor(anchor);
    sprite->setRotation(rotation);
    sprite->setPosition(position);
    sprite->run(sequence(wait(delay), show(), std::move(tapping)));
}

}  // namespace

HintAnimation::HintAnimation() {
    hand_ = createSprite(this, "IndicationHand.png", kNeverShown);
    // The anchor is the middle of the top edge, so a hint's position is where the top of the hand
    // goes.
    hand_->setAnchor({0.5f, 1});
    hand_->setOpacity(0);
    ring_ = createSprite(this, "Common_Indication_Round.png", kNeverShown);
    ring_->setOpacity(0);
    tapHand_ = createSprite(this, hand_->image(), {0, 0});
    tapHand_->setAnchor({0, 1});
    tapHand_->setVisible(false);
    arrow_ = createSprite(this, "Common_ArrowIndication.png", kParkedNear, 20);
}

void HintAnimation::ShowArrowHint(Point position, float rotation, float delay, int direction) {
    // Any other direction gives no bob, and the arrow stands still. Direction 2 at (100, 200)
    // moves between (100, 200) and (115, 200).
    const Point bob = direction >= 0 && direction < std::ssize(kBobs) ? kBobs[direction] : Point{};
    arrow_->stopActions();
    arrow_->setRotation(rotation);
    arrow_->run(sequence(wait(delay), place(position), forever(moveTo(0.5f, position + bob), moveTo(0.5f, position))));
}

void HintAnimation::HideArrowHint() { park(arrow_); }

// Also makes the hand visible: a drag hint that was stopped between two strokes has left it hidden.
void HintAnimation::showHand(Point position) {
    hand_->stopActions();
    hand_->setVisible(true);
    hand_->setPosition(position);
}

void HintAnimation::OneWayHintAnimation(float delay, float x1, float y1, float x2, float y2, int times, float seconds) {
    const Point from{x1 + 50, y1};
    const Point to{x2 + 50, y2};
    showHand(from);
    // After each stroke the hand is hidden while it jumps back, so the return is not seen. Once
    // the strokes are done it is parked; an endless hint never gets that far.
    hand_->run(sequence(wait(delay), fadeIn(0),
                        repeat(times, sequence(moveTo(seconds, to), hide(), place(from), wait(0.2f), show())),
                        place(kParkedNear)));
}

void HintAnimation::TwoWayHintAnimation(float delay, float x1, float y1, float x2, float y2, int times, float seconds) {
    showHand({x1, y1});
    // The fades take no time: the hand appears at once, goes there and back, and ends each round
    // transparent at its starting point.
    hand_->run(
        sequence(wait(delay), fadeIn(0),
                 repeat(times, sequence(fadeIn(0), moveTo(seconds, {x2, y2}), moveTo(seconds, {x1, y1}), fadeOut(0)))));
}

void HintAnimation::DirectionalHandHint(float delay, float x1, float y1, float x2, float y2, int times, float seconds) {
    showHand({x1, y1});
    // The first move leads to where the hand already is, so it acts as a pause. With `seconds` at
    // 1, the hand holds for 1, goes over, comes back and goes over again, 4 seconds in all.
    const Action swings = repeat(2, sequence(moveTo(seconds, {x1, y1}), moveTo(seconds, {x2, y2})));
    hand_->run(sequence(
        wait(delay), repeat(times, sequence(fadeIn(0.1f), swings, fadeOut(0.2f), place({x1, y1}), wait(2 * seconds)))));
}

void HintAnimation::BlinkHint(Point position, int times) {
    showHand(position);
    // One blink takes 0.5 + 0.5 + 0.3 + 0.2 = 1.5 seconds.
    hand_->run(repeat(times, sequence(fadeIn(0.5f), wait(0.5f), fadeOut(0.3f), wait(0.2f))));
}

void HintAnimation::BlinkHint(Point position, float delay, int times) {
    // An earlier hint may have left the hand opaque, so a scale of 0 keeps it out of sight until
    // the delay ends and `scaleTo(0, 1)` restores it.
    hand_->setScale(0);
    showHand(position);
    hand_->run(sequence(wait(delay), scaleTo(0, 1),
                        repeat(times, sequence(fadeIn(0.3f), wait(0.5f), fadeOut(0.2f), wait(0.2f)))));
}

void HintAnimation::ShowTapHintHand(Point position, float rotation, float delay) {
    // One tap takes a second: 0.3 to shrink, 0.1 held, 0.3 to grow back and 0.3 at rest.
    tapAt(tapHand_, {0, 1}, position, rotation, delay,
          forever(scaleTo(0.3f, 0.8f), wait(0.1f), scaleTo(0.3f, 1), wait(0.3f)));
}

void HintAnimation::ShowTapHintArrow(Point position, float rotation, float delay) {
    tapAt(arrow_, {0.5f, 1}, position, rotation, delay, pulse(0.8f, 1, 0.3f));
}

void HintAnimation::pulseRing(Point position, float delay, float small, float large) {
    ring_->setScale(1);
    ring_->stopActions();
    ring_->setZOrder(100000);
    ring_->setVisible(true);
    ring_->setPosition(position);
    ring_->run(sequence(wait(delay), fadeIn(0.01f), scaleTo(0, large)));
    // Runs beside the action above, so the pulse starts at once and only the fade waits for the
    // delay. A full pulse lasts 1.02 seconds.
    ring_->run(forever(scaleTo(0.5f, small), wait(0.01f), scaleTo(0.5f, large), wait(0.01f)));
}

void HintAnimation::RoundHint(Point position, float delay) { pulseRing(position, delay, 0.3f, 0.8f); }

void HintAnimation::RoundHint_small(Point position, float delay) { pulseRing(position, delay, 0.1f, 0.4f); }

void HintAnimation::HideRoundHint() { parkFaded(ring_); }

void HintAnimation::HideHint() {
    parkFaded(hand_);
    parkFaded(ring_);
    park(arrow_);
    // `ShowTapHintArrow` moves the anchor to the top edge, and `ShowArrowHint` does not set one,
    // so the centre is restored here.
    arrow_->setAnchor({0.5f, 0.5f});
    park(tapHand_);
}

void HintAnimation::setScalingEffect(Node* node) {
    // Without this, a second call would stack another pulse on the first. It also ends every other
    // action of the node.
    StopScalingEffect(node);
    node->run(pulse(1.1f, 1, 0.3f));
}

void HintAnimation::StopScalingEffect(Node* node) {
    node->stopActions();
    node->setScale(1);
}

}  // namespace mq

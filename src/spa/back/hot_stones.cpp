/*
 * Plays two rounds with the same stones: placeNext reveals them one by one along the back, then
 * the touch methods drag them into a dish. placed_ and inDish_ count the progress of each round
 * and index both kSpots and stones_, so the two must keep the same order and length. The second
 * round stays closed until the first is complete. Within it takeStone, dragStone and putStoneBack
 * follow one touch from start to end, tied together by inHand_.
 */
#include "spa/back/hot_stones.h"

#include "shell/toolkit/toolkit.h"
#include "spa/back/back_layout.h"

namespace mq::spa {
namespace {

using namespace back;

struct Spot {
    Point place;
    float scale;
};

constexpr Spot kSpots[] = {
    {{612, 500}, 1}, {{612, 405}, 0.82f}, {{613, 339}, 0.6f}, {{613, 270}, 0.6f}, {{614, 203}, 0.6f}};
constexpr int kOnBackZ = 5;
constexpr int kDishZ = 20;
constexpr int kInDishZ = 30;
// Subtracted on the way in and added on the way out. The dish is created at x 1927 plus I5_Width,
// so it comes to rest at 927 plus I5_Width, close to where the drag hint ends.
constexpr Point kDishSlide{1000, 0};
constexpr Point kDishSparkle{930, 306};

}  // namespace

HotStones::HotStones(PanelScene& scene)
    : scene_(scene), dish_(createSprite(&scene, "BBP_Dish.png", {1927 + state.I5_Width, 314}, kDishZ)) {
    for (const Spot& spot : kSpots) {
        Sprite* stone = stones_.emplace_back(createSprite(&scene, "BBP_7StoneMove.png", spot.place, kOnBackZ));
        stone->setScale(spot.scale);
        stone->setVisible(false);
    }
}

// Onto the back -----------------------------------------------------------------------------------------------------

void HotStones::showHint() {
    if (!allPlaced()) scene_.hints().showRing(0, kSpots[placed_].place);
}

void HotStones::placeNext(const Rect& heldStone) {
    // The order of the tests matters: with all five placed, placed_ is 5 and kSpots[placed_] would
    // read past the end.
    if (allPlaced() || !heldStone.contains(kSpots[placed_].place)) return;
    // Advances the counter at once, so the allPlaced() test at the end already includes this
    // stone.
    Sprite* stone = stones_[placed_++];
    scene_.hints().hideRing(0);
    audio::playEffect("stone put.mp3");
    scene_.letGoAndLock(kReturnLock);
    stone->setVisible(true);
    scene_.panel().held(Stones)->setPosition(kParked);
    Appreciation_Dressup_Makup();
    scene_.sparkle(stone->position(), 0.1f);
    if (allPlaced()) bringDish();
}

void HotStones::bringDish() {
    scene_.panel().icon(Stones)->stopActions();
    scene_.TouchMethod(0.5f);
    dish_->run(moveBy(0.5f, -kDishSlide));
    showWayToDish();
}

// Into the dish -----------------------------------------------------------------------------------------------------

void HotStones::showWayToDish() {
    scene_.hints().showDrag(0.3f, kSpots[inDish_].place - Point{0, 40}, {932 + state.I5_Width, 297}, 1.5f);
}

void HotStones::takeStone(const Touch& touch) {
    if (!allPlaced() || inDish_ == stones_.size()) return;
    Sprite* stone = stones_[inDish_];
    // A stone that is still on its way back is refused, because its return would fight with the
    // finger.
    if (!touch.hits(stone) || stone->runsAction()) return;
    TapButtonSound();
    inHand_ = true;
    BouncingJelly(stone);
    stone->setZOrder(kToolZ);
    scene_.HideUI();
    scene_.hints().hideDrag();
}

bool HotStones::dragStone(Point finger) {
    if (!inHand_) return false;
    Sprite* stone = stones_[inDish_];
    stone->setPosition(finger + Point{0, 90});
    // Contact between the two bounding boxes is enough, so the stone is laid down in mid-drag,
    // without waiting for the finger to lift.
    if (stone->boundingBox().intersects(dish_->boundingBox())) layInDish(stone);
    return true;
}

bool HotStones::putStoneBack() {
    if (!inHand_) return false;
    inHand_ = false;
    showWayToDish();
    scene_.ShowUI();
    const Spot& spot = kSpots[inDish_];
    Sprite* stone = stones_[inDish_];
    stone->stopActions();  // Its bounce would outlast the return and end at scale 1.
    // The stone keeps its raised z order until it is home. The final wait does nothing visible but
    // keeps runsAction() true, so takeStone refuses this stone for about 1.3 seconds in all.
    stone->run(sequence(moveTo(0.3f, spot.place), ZorderLocal::create(kOnBackZ), scaleTo(0, spot.scale), wait(1)));
    scene_.TouchMethod(kReturnLock);
    return true;
}

void HotStones::layInDish(Sprite* stone) {
    // From here on dragStone and putStoneBack return false for the rest of this touch, so the
    // stone is not pulled out or sent back.
    inHand_ = false;
    scene_.ShowUI();
    audio::playEffect("stone put in plate.mp3");
    // Marks it as lying in the dish. It is never taken again, since the stones are taken in order.
    stone->setOpacity(kPressedOpacity);
    stone->setZOrder(kInDishZ);
    stone->run(moveTo(0.25f, {state.I5_Width + random::between(896, 962), random::between(281, 352)}));
    scene_.sparkle(kDishSparkle, 0.2f);
    // The increment comes first: the fifth stone takes inDish_ from 4 to 5 and ends the round,
    // while after an earlier one the hint already starts at the next stone.
    ++inDish_ == stones_.size() ? finish() : showWayToDish();
}

void HotStones::finish() {
    ToolPanel& panel = scene_.panel();
    Appreciation_Dressup_Makup();
    panel.flyStar(Stones, kDishSparkle, 0.2f);
    panel.icon(Stones)->stopActions();
    ScaleInOutEffect(panel.icon(Cream), 0.8f);
    scene_.TouchMethod(1);
    // The wait outlasts the 0.25 second move that the last stone has just begun. Stones and dish
    // then share one offset, so they leave as a group.
    const Action leave = sequence(wait(0.5f), moveBy(0.5f, kDishSlide));
    for (Sprite* stone : stones_) stone->run(leave);
    dish_->run(leave);
    panel.passOn(Stones, 0.5f);
}

}  // namespace mq::spa

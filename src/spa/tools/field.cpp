#include "spa/tools/field.h"

#include <algorithm>

#include "shell/toolkit/toolkit.h"

namespace mq::spa {
namespace {

constexpr int kFieldZ = 3;
constexpr int kNearlyFull = 250;
/// A piece that a tool has begun but not finished wears a tinted copy of itself at this opacity, whatever its own: foam
/// that still needs rubbing, or a bubble or drop that is nearly rinsed or dried away, stays plain to see, and the field
/// looks whole only once every piece is.
constexpr int kUnfinishedOpacity = 180;
constexpr Color kUnfinishedTint{140, 195, 255};

Action wobble() {
    const float shrinking = random::between(1, 2);
    const float growing = random::between(1, 2);
    return forever(eased(Ease::BounceIn, scaleTo(shrinking, 0.9f)), eased(Ease::BounceOut, scaleTo(growing, 1)));
}

Action drip() {
    const float before = random::between(0.5f, 1.9f);
    const float afterwards = random::between(0.5f, 1.9f);
    return forever(wait(before), show(), moveBy(0.6f, {0, -9}), hide(), moveBy(0, {0, 9}), wait(afterwards));
}

// A parked drop goes on dripping, so its y says nothing.
bool isParked(const Node* node) { return node->x() == kParked.x; }

Rect hull(const Rect& box, Point point) {
    const Point low{std::min(box.left(), point.x), std::min(box.bottom(), point.y)};
    const Point high{std::max(box.right(), point.x), std::max(box.top(), point.y)};
    return {low, {high.x - low.x, high.y - low.y}};
}

}  // namespace

bool wearAway(Node* picture, Wear wear) {
    const int left = picture->opacity() - wear.step;
    picture->setOpacity(left > wear.goneAt ? left : 0);
    return picture->opacity() == 0;
}

Field::Field(Node& scene, const std::string& image, std::span<const Point> places, Action (*idleMotion)(), bool blinks)
    : blinks_(blinks) {
    for (const Point place : places) {
        Sprite* sprite = sprites_.emplace_back(createSprite(&scene, image, place, kFieldZ));
        sprite->setOpacity(0);
        sprite->run(idleMotion());
        // A copy on a piece that blinks would blink with it.
        Sprite* unfinished = unfinished_.emplace_back(blinks ? createSprite(&scene, image, place, kFieldZ)
                                                             : createSprite(sprite, image, sprite->middle()));
        unfinished->setVisible(false);
    }
}

Field Field::ofBubbles(Node& scene, const std::string& image, std::span<const Point> places) {
    return {scene, image, places, wobble};
}

Field Field::ofDrops(Node& scene, std::span<const Point> places) {
    return {scene, "BBP_WaterDrops.png", places, drip, true};
}

void Field::showAll() {
    for (int i = 0; i < size(); ++i) {
        sprites_[i]->setOpacity(255);
        markUnfinished(i);
    }
}

Rubbed Field::lather(const Rect& box, int step) {
    Rubbed result;
    int full = 0;
    for (int i = 0; i < size(); ++i) {
        Sprite* bubble = sprites_[i];
        if (bubble->opacity() <= kNearlyFull && box.intersects(bubble->boundingBox())) {
            bubble->setOpacity(bubble->opacity() + step);
            result.touched = true;
        } else if (bubble->opacity() >= kNearlyFull) {
            bubble->setOpacity(255);
            ++full;
        }
        markUnfinished(i);
    }
    result.done = full == size();
    return result;
}

Rubbed Field::clear(const Rect& box, Wear wear) {
    Rubbed result;
    for (int i = 0; i < size(); ++i) {
        Sprite* sprite = sprites_[i];
        if (isParked(sprite) || !box.intersects(sprite->boundingBox())) continue;
        result.where = result.touched ? hull(result.where, sprite->position()) : Rect{sprite->position(), {}};
        result.touched = true;
        if (wearAway(sprite, wear)) {
            sprite->setPosition(kParked);
            ++result.removed;
        }
        markUnfinished(i);
    }
    result.done = std::ranges::all_of(sprites_, isParked);
    return result;
}

void Field::markUnfinished(int piece) {
    const Sprite* sprite = sprites_[piece];
    Sprite* copy = unfinished_[piece];
    const bool begun = sprite->opacity() > 0 && !isParked(sprite);
    const bool unfinished = begun && sprite->opacity() < 255;
    // A whole drop's copy looks like the drop, which is seen only as it runs down.
    copy->setVisible(unfinished || (begun && blinks_));
    copy->setOpacity(unfinished ? kUnfinishedOpacity : 255);
    copy->setColor(unfinished ? kUnfinishedTint : kWhite);
}

}  // namespace mq::spa

/*
 * Shows three exercise cards on a carousel with fixed places for left, centre and right. The cards
 * keep their index, and turning only changes which of them is leftmost; every card is then sent to
 * its new place. They are built away from their places and slide in once the level starts,
 * followed by the arrows.
 */
#include "spa/gym/gym_view.h"

#include "shell/toolkit/toolkit.h"

namespace mq::spa {
namespace {

// All that tells one place from another. A card that moves takes over position, rotation, tint and
// z-order; the entry values are used only for the first slide.
struct Place {
    Point position;
    Vector3 rotation;
    Color tint;
    int zOrder;
    Point entryOffset;  ///< How far the card that starts here slides to reach it.
    float entryDelay;
};

constexpr Color kDimmed{100, 100, 100};

/// Left, centre and right.
constexpr Place kPlaces[] = {
    {{-300, 70}, {0, 190, 0}, kDimmed, 1, {700, 0}, 0.2f},
    {{0, 0}, {0, 0, 0}, kWhite, 2, {0, 700}, 0.6f},
    {{300, 70}, {0, 170, 0}, kDimmed, 1, {-700, 0}, 0.4f},
};

// The z-order changes before the move begins, so the card coming to the centre is in front all the
// way.
Action moveToPlace(const Place& place) {
    const Action move = together(moveTo(1, place.position), rotate3DTo(1, place.rotation), tintTo(1, place.tint));
    return sequence(ZorderLocal::create(static_cast<unsigned>(place.zOrder)), eased(Ease::BackOut, move));
}

}  // namespace

GymView::GymView() {
    addCornerButtons({50, kCanvas.height - 50}, {kCanvas.width - 50, kCanvas.height - 50});
    createExc1();
    createExc2();
    createExc3();
    forward_ = addArrow("UI_Next.png", kCanvas.width - 140);
    back_ = addArrow("UI_Previous.png", 140);
    addStoryPanel()->Show_Text();
}

void GymView::createExc1() {
    cyclist_ = addCard(0, Exercise::Cycling, {454, 147}, 0.6f);
    // Replaces the endless loop with a single turn, so that IdleAnimation can choose each
    // following turn, with or without a blink.
    cyclist_->setAnimation(0, kCycles[0], false);
    keepIdling(cyclist_, 0, [this] { IdleAnimation(); });
}

void GymView::createExc2() { addCard(1, Exercise::Band, {507, 158}, 0.38f); }

void GymView::createExc3() { addCard(2, Exercise::Rowing, {545, 103}, 0.35f); }

Skeleton* GymView::addCard(int index, Exercise exercise, Point girlPosition, float girlScale) {
    const Place& place = kPlaces[index];
    Layer* card = cards_[index] = addAt<Layer>(place.zOrder);
    // The reverse of the slide in EntryEffect: the left card starts at -300 - 700 = -1000 and
    // moves by 700 to -300.
    card->setPosition(place.position - place.entryOffset);
    card->setRotation3D(place.rotation);
    card->setColor(place.tint);
    // The tint is set on the card, which shows nothing itself; this hands it down to frame and
    // girl.
    card->passColorToChildren(true);
    createSprite(card, "GymViewFrameBg1.png", kCentre);
    createSprite(card, getFormatedString("GymViewFrame%d.png", index + 1), kCentre, 2);
    return addExercisingGirl(card, exercise, girlPosition, girlScale);
}

Sprite* GymView::addArrow(const std::string& image, float x) {
    Sprite* arrow = createSprite(this, image, {x, 134}, 10);
    // Invisible at scale 0 until EntryEffect lets the arrow bounce in.
    arrow->setScale(0);
    return arrow;
}

// The lowest bit of the random number decides, so both turns are equally likely.
void GymView::IdleAnimation() { cyclist_->addAnimation(0, kCycles[random::next() & 1 ? 0 : 1], false); }

void GymView::ViewStart() {
    EnableTouch();
    scheduleOnce(&GymView::EntryEffect, 0);
    scheduleOnce(&GymView::EntryVocal, 1.5f);
}

void GymView::EntryEffect() {
    for (int i = 0; i < kCardCount; ++i) {
        // The delays bring in the left card first, then the right one and the centre one last.
        cards_[i]->run(sequence(wait(kPlaces[i].entryDelay), slideBy(0.5f, kPlaces[i].entryOffset)));
    }
    for (Sprite* arrow : {forward_, back_}) BouncingJelly(arrow, 0.2f, 1.5f);
}

void GymView::turn(Sprite* arrow, int steps) {
    TapSound();
    BouncingJelly(arrow);
    // Adding the count keeps the result from going negative: from 0, a step of -1 gives (0 - 1 +
    // 3) % 3 = 2. Cards 2, 0 and 1 then stand left, centre and right, so the former left card is
    // in the centre.
    leftCard_ = (leftCard_ + steps + kCardCount) % kCardCount;
    // A move that is still under way needs no stopping: the new one overrides it and outlasts it.
    for (int i = 0; i < kCardCount; ++i) cards_[(leftCard_ + i) % kCardCount]->run(moveToPlace(kPlaces[i]));
}

bool GymView::onTouchesBegan(const Touch& touch) {
    // Checked first, so that a press which leaves the scene cannot turn the carousel too.
    if (pressCornerButton(touch)) return false;
    if (touch.hits(forward_)) {
        turn(forward_, 1);
    } else if (touch.hits(back_)) {
        turn(back_, -1);
    }
    return true;
}

}  // namespace mq::spa

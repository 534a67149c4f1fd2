/*
 * Places a sprite per pimple and lets the sprite's own scale record whether it is popped, so no
 * second list has to be kept in step. Each move tests the tool's box against the positions of
 * those left.
 */
#include "spa/tools/pimples.h"

#include <algorithm>

#include "shell/toolkit/toolkit.h"

namespace mq::spa {
namespace {

bool isPopped(const Sprite* pimple) { return pimple->scaleX() == 0; }

}  // namespace

Pimples::Pimples(PanelScene& scene, std::span<const Point> places, float tipScale)
    : scene_(scene), tip_{{-15, 148}, {tipScale, tipScale}, kShowerReach.rotation} {
    for (const Point place : places) {
        pimples_.emplace_back(createSprite(&scene, "BBP_PimpleInCharacter.png", place))->setOpacity(180);
    }
}

void Pimples::showHints() {
    for (int i = 0; i < std::ssize(pimples_); ++i) {
        // A pimple's index is also its ring's, and Hints has six rings, so a seventh place would
        // make `at` throw.
        if (!isPopped(pimples_[i])) scene_.hints().showRing(i, pimples_[i]->position());
    }
}

bool Pimples::pop(Point finger) {
    const Rect tip = scene_.reach(tip_, finger);
    for (int i = 0; i < std::ssize(pimples_); ++i) {
        Sprite* pimple = pimples_[i];
        // Without the first test a popped pimple would burst again on every move over it.
        if (isPopped(pimple) || !tip.contains(pimple->position())) continue;
        scene_.hints().hideRing(i);
        pimple->setScale(0);
        scene_.addAt<Particles>(20, "New_pimple.plist", pimple->position());
        audio::playEffect("pimple pop.mp3");
    }
    return std::ranges::all_of(pimples_, isPopped);
}

void Pimples::raise(Sprite* remover) { remover->run(rotateTo(0.2f, -90)); }

void Pimples::lower(Sprite* remover) { remover->run(rotateTo(0.2f, 0)); }

}  // namespace mq::spa

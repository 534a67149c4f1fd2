/*
 * Applies the cream in two phases: squeeze reveals a hidden drop once the nozzle reaches it, and
 * rub then wears that drop away while the cream picture gains opacity. No separate state is kept,
 * since the drop's visibility marks the first phase as done and its opacity tells how much rubbing
 * is left.
 */
#include "spa/back/sun_screen.h"

#include "shell/toolkit/toolkit.h"
#include "spa/back/back_layout.h"

namespace mq::spa {
namespace {

using namespace back;

constexpr Reach kNozzle{{-190, -15}, {1, 1}, kShowerReach.rotation};
constexpr Point kRubTour[] = {{610, 403}, {523, 458}, {567, 276}, {686, 313}, {679, 478}};
constexpr RubSound kCreamRub{"cream rub.mp3", 3.5f};
constexpr Wear kRubbingIn{.step = 1, .goneAt = 5};

}  // namespace

SunScreen::SunScreen(PanelScene& scene)
    : scene_(scene),
      drop_(createSprite(&scene, "BBP_SunScreenDrop.png", {609, 404})),
      cream_(createSprite(&scene, "BBP_SunScreenUse1.png", {607, 310})),
      rubHand_(createSprite(&scene, "IndicationHand.png", kRubTour[0], 20)) {
    drop_->setVisible(false);
    cream_->setOpacity(0);
    rubHand_->setAnchor({0.15f, 0.85f});
    rubHand_->setOpacity(0);
    std::vector<Action> tour;
    for (const Point stop : kRubTour) tour.push_back(sequence(moveTo(0.5f, stop), wait(0.2f)));
    // The tour runs from the start, even while the hand is transparent. Showing or hiding the hint
    // changes just the opacity, so the hand appears wherever the tour has got to.
    rubHand_->run(forever(sequence(std::move(tour))));
}

void SunScreen::showHint() { scene_.hints().showArrow(0, drop_->position()); }

void SunScreen::squeeze(Point finger) {
    if (!scene_.reach(kNozzle, finger).contains(drop_->position())) return;
    scene_.panel().icon(Cream)->stopActions();
    audio::playEffect("cream put.mp3");
    scene_.sendToolHome();
    drop_->setVisible(true);
    scene_.sparkle(drop_->position(), 0.2f);
    rubHand_->run(sequence(wait(0.3f), fadeIn(0)));
}

bool SunScreen::canRubAt(Point finger) const {
    return dropped() && drop_->opacity() > 0 && cream_->boundingBox().contains(finger);
}

void SunScreen::rub(Point finger) {
    if (!canRubAt(finger)) return;
    cream_->setOpacity(cream_->opacity() + 1);
    rubHand_->setOpacity(0);
    scene_.playRubSound(kCreamRub);
    // Testing for equality works because the opacity climbs from 0 in steps of 1. A larger step
    // could jump over 70 or 130 and miss the change of picture.
    if (cream_->opacity() == 70) cream_->setImage("BBP_SunScreenUse2.png");
    if (cream_->opacity() == 130) cream_->setImage("BBP_SunScreenUse3.png");
    if (wearAway(drop_, kRubbingIn)) finish();
}

void SunScreen::liftFinger(Point finger) {
    if (canRubAt(finger)) rubHand_->setOpacity(255);
}

void SunScreen::finish() {
    constexpr float kSoakingSeconds = 3.3f;
    ToolPanel& panel = scene_.panel();
    SpaScene::stopToolSound();
    panel.icon(Cream)->stopActions();
    // The capture refers to the panel object itself, not to the local name, so it outlives this
    // call as long as the panel does.
    scene_.after(kSoakingSeconds, [&panel] { ScaleInOutEffect(panel.icon(TanSpray)); });
    Appreciation_Dressup_Makup();
    panel.flyStar(Cream, {615, 349}, 0);
    scene_.letGoAndLock(kSoakingSeconds);
    // Takes 3 seconds in all, which fits within the 3.3 seconds of kSoakingSeconds.
    cream_->run(sequence(wait(1), fadeOut(2), place(kParked)));
    panel.passOn(Cream, 2);
    panel.shrinkPage(1, 2.8f);
    panel.growPage(2, 3);
}

}  // namespace mq::spa

/*
 * Gives the face spa steps their common handling of tools, hints and eyes. take() makes a tool the
 * held one, drag() moves it and calls the step's work(), and release() sends it home and calls
 * putDown(). held_ links the three: while it is null, a drag moves just the eyes.
 */
#include "spa/face/face_step.h"

#include <utility>

#include "shell/toolkit/toolkit.h"
#include "spa/face/face_spa_view.h"

namespace mq::spa {
namespace {

constexpr int kHintZ = 100;
constexpr float kReturnSeconds = 0.3f;
constexpr float kGazeShare = 0.004f;

}  // namespace

FaceStep::FaceStep(FaceSpaView& scene) : scene_(scene), hint_(scene.addAt<HintAnimation>(kHintZ)) {}

// Tools -------------------------------------------------------------------------------------------------------------

Sprite* FaceStep::addTool(const std::string& image, Point position, Point anchor) {
    Sprite* tool = createSprite(&scene_, image, position, kToolZ);
    tool->setAnchor(anchor);
    return tool;
}

bool FaceStep::take(Sprite* tool, const Touch& touch) {
    if (!touch.hits(tool)) return false;
    TapButtonSound();
    // It is still held if the exit popup swallowed the end of the last touch.
    if (held_ != tool) toolHome_ = tool->position();
    held_ = tool;
    BouncingJelly(tool, 0.1f);
    scene_.HideUI();
    hint_->HideHint();
    return true;
}

void FaceStep::drag(const Touch& touch) {
    const Point finger = touch.in(scene_);
    DoEyeRotation(finger);
    if (!held_) return;
    held_->setPosition(finger);
    // Comes last, because work() may finish the tool and leave held_ null.
    work(touch, finger);
}

void FaceStep::release() {
    StopEyeRotation();
    // Clears held_ before putDown() runs, and a tool that finishTool has already let go is neither
    // moved nor put down.
    Sprite* tool = std::exchange(held_, nullptr);
    if (!tool) return;
    scene_.TouchMethod(kReleaseLock);
    tool->run(moveTo(kReturnSeconds, toolHome_));
    putDown(tool);
}

// Lets go of the tool but leaves it where it is, so the caller must send it away or home.
void FaceStep::finishTool(Point sparkle, float sparkleDelay) {
    held_ = nullptr;
    scene_.AppriciationVocal();
    scene_.ShowUI();
    scene_.sparkle(sparkle, sparkleDelay);
}

// Moves left by kWings, so a tool has to be added that far to the right of its working place.
void FaceStep::slideIn(Sprite* tool, float delay) { tool->run(sequence(wait(delay), moveBy(1, {-kWings, 0}))); }

void FaceStep::sendAway(Sprite* tool, Point offset) { tool->run(sequence(moveBy(1, offset), place(kParked))); }

// Hints -------------------------------------------------------------------------------------------------------------

void FaceStep::showDragHint(float delay) { hint_->OneWayHintAnimation(delay, 878, 495, 536, 645, -1, 2); }

Sprite* FaceStep::addPathHand() {
    Sprite* hand = createSprite(&scene_, "IndicationHand.png", {0, 0}, kHintZ);
    hand->setAnchor({0.1f, 0.9f});
    hand->setVisible(false);
    return hand;
}

Action FaceStep::alongPath(std::vector<Point> path, float seconds) {
    return forever(splineThrough(seconds, std::move(path), 1));
}

// Waits as long as a tool takes to return, so the hand does not appear before the tool is back.
void FaceStep::showAgain(Sprite* hand) { hand->run(sequence(wait(kReturnSeconds), show())); }

// The eyes ----------------------------------------------------------------------------------------------------------

void FaceStep::followFingerWith(Sprite* eyeball) {
    eyeball_ = eyeball;
    // Taken as the rest position, so the eyeball must be looking straight ahead when this is
    // called.
    eyeRestPosition_ = eyeball->position();
}

void FaceStep::DoEyeRotation(Point finger) {
    // Measured from the rest position and not from the current one, so moves do not add up. A
    // finger 500 away shifts the eyeball by 2.
    if (eyeball_) eyeball_->setPosition(eyeRestPosition_ + (finger - eyeRestPosition_) * kGazeShare);
}

void FaceStep::StopEyeRotation() {
    if (eyeball_) eyeball_->setPosition(eyeRestPosition_);
}

}  // namespace mq::spa

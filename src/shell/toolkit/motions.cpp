/*
 * Builds actions for sliding panels and endless decorations and hands them back without running
 * them. A slide with a sound is the plain slide joined to a SoundAction. The endless ones repeat
 * forever, so a step placed after one in a sequence is never reached.
 */
#include "shell/toolkit/motions.h"

#include "platform/audio/audio.h"
#include "shell/toolkit/custom_actions.h"
#include "shell/toolkit/effects.h"

namespace mq {
namespace {

// The two run side by side and the sound is stopped after its own time: with the default 0.5 s, a
// slide of 1 s has no sound in its second half.
Action withSound(Action move, SlideSound sound) {
    return together(std::move(move), SoundAction::create(sound.file, sound.seconds, sound.loop));
}

}  // namespace

Action slideBy(float seconds, Point offset) { return eased(Ease::BackInOut, moveBy(seconds, offset)); }
Action slideTo(float seconds, Point position) { return eased(Ease::BackInOut, moveTo(seconds, position)); }
Action slideBy(float seconds, Point offset, SlideSound sound) { return withSound(slideBy(seconds, offset), sound); }
Action slideTo(float seconds, Point position, SlideSound sound) { return withSound(slideTo(seconds, position), sound); }

Action playSound(std::string file) {
    return call([file = std::move(file)] { audio::playEffect(file); });
}

// The turn is relative to the node's angle at the start: from 10 degrees, a swing by 5 goes
// between 10 and 15.
Action swingBy(float degrees, float seconds) {
    return forever(rotateBy(seconds, degrees), rotateBy(seconds, -degrees));
}

Action swingBetween(float first, float second, float seconds) {
    return forever(rotateTo(seconds, first), rotateTo(seconds, second));
}

Action spin(float secondsPerTurn) { return forever(rotateBy(secondsPerTurn, 360)); }

// The scales are absolute, so the node's own scale is lost.
Action pulse(float first, float second, float seconds) {
    return forever(scaleTo(seconds, first), scaleTo(seconds, second));
}

// The first wait shows the node at the opacity it already has; later waits follow a fade-out and
// are invisible.
Action blink(float waitSeconds, float inSeconds, float holdSeconds, float outSeconds) {
    return forever(wait(waitSeconds), fadeIn(inSeconds), wait(holdSeconds), fadeOut(outSeconds));
}

Action frameLoop(std::vector<std::string> images, float secondsPerFrame) {
    return forever(animate(std::move(images), secondsPerFrame));
}

Action bounceEvery(float seconds) {
    // The action gets its node when it runs and so stores no pointer. A bounce lasts 0.6 s, so a
    // shorter interval would start one on top of another.
    return forever(wait(seconds), callWith([](Node& node) { BouncingJelly(&node); }));
}

}  // namespace mq

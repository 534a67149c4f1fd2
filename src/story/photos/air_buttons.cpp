/*
 * Throws buttons up from below the screen at a steady beat and answers touches on them. A throw
 * goes through toss into one of three lists, which watch the sprites and notice when one is gone.
 * A catch looks through a list for the first button hit, stops it in the air and gives it a new
 * ending.
 */
#include "story/photos/air_buttons.h"

#include "shell/toolkit/toolkit.h"

namespace mq::story {
namespace {

constexpr const char* kFirstThrow = "throw the first button";
constexpr const char* kNextThrow = "throw another button";

Action vanish() { return sequence(fadeOut(0.2f), removeSelf()); }

}  // namespace

void AirButtons::startThrowing() {
    // Drawn once, so a run keeps the same gap between throws.
    const float interval = random::between(3, 4);
    scene_.scheduleOnce(kFirstThrow, random::between(4, 5), [this, interval] {
        createAirButtons();
        scene_.scheduleEvery(kNextThrow, interval, [this] { createAirButtons(); });
    });
}

void AirButtons::stopThrowing() { scene_.unschedule(kNextThrow); }

void AirButtons::createAirButtons() {
    // The three kinds are equally likely: a third for cameras, then half of the remaining two
    // thirds for each of the others.
    if (random::below(3) == 2) {
        toss(cameras_, "PSCameraBtn1.png");
    } else if (random::below(2) == 0) {
        toss(cheers_, getFormatedString("PSApprBtn%d.png", 2 + random::below(3)));
    } else {
        toss(hearts_, "PSApprBtn1.png");
    }
}

void AirButtons::toss(Flock& flock, const std::string& image) {
    // From y -500 a jump of 800 to 900 peaks at y 300 to 400 and falls back to -500, where the
    // button removes itself.
    Sprite* button = createSprite(&scene_, image, {random::between(312, 712), -500}, 50);
    const float seconds = random::between(5, 7);
    const float drift = random::between(-20, 20);
    const float height = random::between(800, 900);
    button->run(sequence(jumpBy(seconds, {drift, 0}, height, 1), removeSelf()));
    // Entries whose sprites are gone are dropped before a new one joins at the end, so the list
    // stays in order of age.
    std::erase_if(flock, [](const Watched<Sprite>& each) { return !each; });
    flock.emplace_back(button);
}

// Stopping the actions also cancels the removeSelf that ends the jump, so the caller has to run
// something that removes the button.
Sprite* AirButtons::freezeFirstHit(const Flock& flock, const Touch& touch) {
    for (const Watched<Sprite>& button : flock) {
        if (!button || !pressLatched(touch, button.get())) continue;
        button->stopActions();
        return button.get();
    }
    return nullptr;
}

bool AirButtons::catchCamera(const Touch& touch) {
    Sprite* camera = freezeFirstHit(cameras_, touch);
    if (!camera) return false;
    audio::playEffect("camera click.mp3");
    BouncingJelly(camera);
    camera->run(sequence(wait(1), vanish()));
    return true;
}

void AirButtons::catchOthers(const Touch& touch) {
    if (Sprite* cheer = freezeFirstHit(cheers_, touch)) {
        burst(cheer);
        floatPraiseFrom(cheer->position());
    }
    if (Sprite* heart = freezeFirstHit(hearts_, touch)) {
        burst(heart);
        PlayParticle(&scene_, "PhotoVewHeartParticle.plist", heart->position());
    }
}

void AirButtons::burst(Sprite* button) {
    button->run(vanish());
    PlayParticle(&scene_, "PhotoVewButtonTapRound.plist", button->position());
}

void AirButtons::floatPraiseFrom(Point position) {
    Sprite* praise = createSprite(&scene_, "PSApprText1.png", position, 10);
    praise->setScale(0);
    const Point rise{random::between(-20, 20), random::between(50, 100)};
    praise->run(sequence(together(scaleTo(0.2f, 1), moveBy(1, rise)), vanish()));
}

}  // namespace mq::story

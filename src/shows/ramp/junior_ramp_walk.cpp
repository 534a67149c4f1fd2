/*
 * Runs the first show's finale as a chain of timers and callbacks. The line-up walks once more;
 * then the lights are aimed, the doors shut and everyone is put in place in a darkened house.
 * Afterwards the doors open, the line-up claps, and the last girl comes down with the boys to
 * greet the audience. walkBack ends the show with the celebration and a timer that closes the
 * level.
 */
#include "shows/ramp/junior_ramp_walk.h"

#include "shell/toolkit/toolkit.h"

namespace mq::shows {
namespace {

constexpr WalkPlan kPlan{
    .entrance = {{440.12, 435.91}, 0.22f},
    .middle = {{513, 237.24}, 0.38f},
    .secondBend = {{498.94, 94.44}, 0.5f},
    .edge = {{495.88, 1.63}, 0.6f},
    .hintAtEdge = {493, 383},
    .stridesToMiddle = 3,
    .stridesOnward = 2,
    .rampZ = 5,
    .returnsTo = {{543, 450.96}, 0.35f},
    .leavesTo = {{543, 510.96}, 0.28f},
    .lastWalkerScale = 0.27f,
    .lastWalkerZ = 5,
    .hiddenBackZ = 5,
    .cheersEntrance = false,
    .dressesBackOnEntrance = true,
    .entranceZoom = {1.2f, 1.35f},
    .zoomsOnSecondTap = false,
    .throbDelay = 1,
    .throbPeaks = {1.2f, 1.2f, 1.2f},
};

constexpr Hosts::Layout kHosts{.atDoors = {538.97, 406.96}, .frontZ = kBackstageZ, .backAZ = 5, .hidesSleeve = true};
constexpr LineUp::Places kFinalePlaces{{{243.44, 381.01}, {358.25, 382}, {758.6, 387.99}, {655.76, 380.01}}};

constexpr int kHomeZ = 10;
constexpr int kLineUpZ = 6;
constexpr int kClosingWalkZ = 27;

}  // namespace

// theatre() and cast() come from the base, which is built before lineUp_. The theatre must be a
// FirstTheatre, because house() casts without a check.
Junior_Ramp_Walk::Junior_Ramp_Walk()
    : RampWalk(std::make_unique<FirstTheatre>(), firstShowCast(), kPlan, kHosts, kHomeZ),
      lineUp_(Lest_Walk_All_Girl()),
      celebration_(addAt<ParticleSetup>(kCelebrationZ)) {
    openLevel();
}

// The braces build the result directly in lineUp_, so it is never moved. That matters because
// walkOnceMore hands out callbacks that hold its address.
LineUp Junior_Ramp_Walk::Lest_Walk_All_Girl() { return {theatre(), cast(), 0.25f}; }

void Junior_Ramp_Walk::Start_Vocal() {
    audio::playEffect("Give some amazing poses");
    RampWalk::Start_Vocal();
}

void Junior_Ramp_Walk::Last_Walk_Effeft() {
    lineUp_.walkOnceMore(kLineUpZ, [this] { scheduleOnce(&Junior_Ramp_Walk::Finel_Effect, 3); });
}

void Junior_Ramp_Walk::Finel_Effect() {
    house().aimLights();
    house().Stage_Door_Colse();
    const auto nothing = [] {};
    dimHouse(nothing, nothing, [this] {
        house().swingLights();
        end_Proess();
    });
    lineUp_.takePlaces(kFinalePlaces);
    lineUp_.setFrontZOrder(kLineUpZ);
    walker().setZOrder(kLineUpZ);
    // Relative to where she stands: from {543, 450.96} she would go to {493, 440.96}. A second
    // call would shift her again.
    standAt(&walker(), {walker().position() - Point{50, 10}, 0.24f});
}

// The doors open after 1 second, the closing walk starts after 3, and startClosingWalk shuts the
// doors a second later, at 4.
void Junior_Ramp_Walk::end_Proess() {
    house().shiftBackstage();
    after(1, [this] {
        house().Stage_Door_opne();
        lineUp_.clap();
        hosts().appear(0.25f);
    });
    after(3, [this] { startClosingWalk(); });
}

void Junior_Ramp_Walk::startClosingWalk() {
    after(1, [this] { house().Stage_Door_Colse(); });
    house().zoom(1.2f, 1.35f, 2);
    walker().setZOrder(kClosingWalkZ);
    hosts().flank(kClosingWalkZ);
    // Win_Girl_Walk() is called while the sequence is being built, so before the 0.3 second wait
    // and not after it.
    walker().run(
        sequence(wait(0.3f), travelTo(Win_Girl_Walk(), {{419.09, 128.42}, 0.48f}), call([this] { hintAtGreeting(); })));
    // Timed by the boys' walk, which starts without that wait.
    after(hosts().Boy_Girl_Walk(walker(), {{572.9, 155.38}, 0.75f}), [this] { greetWithHosts(); });
}

void Junior_Ramp_Walk::greetWithHosts() {
    hosts().sayHello();
    // The draw is raised by two, so 0 gives pose 2. The greeting waits for the length of the pose
    // and 0.3 seconds more.
    after(walker().playPose(random::below(5) + 2) + 0.3f, [this] { awaitGreeting(); });
}

void Junior_Ramp_Walk::walkBack() {
    // The girl's 7 in leaveWaving lies between the boys' 6 and 8.
    hosts().walkBack(6, 8, kLeavingSeconds, {497.03, 407.99});
    leaveWaving({{464.1, 140.4}, 0.7f}, 7, {{473.07, 425.96}, 0.4f}, [this] {
        standAt(&walker(), {{485.01, 385.97}, 0.25f});
        hosts().takeLastPlace({538.97, 391.96});
    });
    celebrate(celebration_);
    audio::playEffect(kCheer);
    closeLevelAfter(5);
}

}  // namespace mq::shows

/*
 * Runs the closing show as a chain of steps in which each one starts the next by callback or
 * timer, or builds a still television picture instead. The line-up walks once more, and three
 * seconds after its last girl turns the house goes dark and everyone is put in place. Once the
 * lights are back, the girl and the boys come forward together, and the greeting follows her
 * arrival. walkBack takes them off, sets off the celebration and closes the level. The steps after
 * Ex_Girl use lineUp_ unchecked, so they belong to the show only.
 */
#include "shows/ramp/final_ream_walk.h"

#include "shell/toolkit/toolkit.h"

namespace mq::shows {
namespace {

constexpr WalkPlan kPlan{
    .entrance = {{456.99, 431.96}, 0.2f},
    .middle = {{513, 237.24}, 0.35f},
    .secondBend = {{498.94, 119.44}, 0.5f},
    .edge = {{505.88, 1.63}, 0.6f},
    .hintAtEdge = {523.88, 410.96},
    .stridesToMiddle = 4,
    .stridesOnward = 3,
    .rampZ = 30,
    .returnsTo = {{543, 445.96}, 0.3f},
    .leavesTo = {{543, 510.96}, 0.2f},
    .lastWalkerScale = 0.24f,
    .lastWalkerZ = 15,
    .hiddenBackZ = 10,
    .cheersEntrance = true,
    .dressesBackOnEntrance = false,
    .entranceZoom = {1.3f, 1.23f},
    .zoomsOnSecondTap = true,
    .throbDelay = 0,
    .throbPeaks = {1.2f, 1.1f, 1.2f},
};

constexpr Hosts::Layout kHosts{.atDoors = {554.96, 426.96}, .frontZ = 10, .backAZ = 11, .hidesSleeve = false};
constexpr LineUp::Places kFinalePlaces{{{330.3, 412.95}, {403.18, 409.96}, {701.72, 415.95}, {629.84, 415.95}}};
constexpr Point kWinnersPlace{483.07, 405.96};

constexpr int kHomeZ = 30;
// walkOnceMore also uses the next value up, so the girls stand at 16 or 17: above the scenery (10)
// and the pools of light (11), and below the raised stands (25).
constexpr int kLineUpZ = 16;
constexpr int kFinaleZ = 10;
constexpr int kTvZ = 15;
/// The entry of `Seleclt_Dress` that she wears on television.
constexpr int kTvDressEntry = 6;

}  // namespace

// The base is built first and takes the theatre, so theatre() already works when celebration_ is
// made. It has to be a FinalTheatre, because house() casts without a check.
Final_Ream_Walk::Final_Ream_Walk()
    : RampWalk(std::make_unique<FinalTheatre>(), finalShowCast(), kPlan, kHosts, kHomeZ),
      celebration_(theatre().addAt<ParticleSetup>(kCelebrationZ)) {
    audio::playEffect("dance music track.mp3", true);
    walker().setOpacity(0);
    if (state.Tv_view) {
        scheduleOnce(&Final_Ream_Walk::TV_view_Method, 0);
    } else {
        Ex_Girl();
        openLevel();
    }
}

void Final_Ream_Walk::Ex_Girl() { lineUp_.emplace(theatre(), cast(), 0.22f); }

void Final_Ream_Walk::TV_view_Method() {
    // A copy, so that the borrowed dress and sandals leave the cast as it was.
    Outfit outfit = cast().back();
    outfit.dress = state.Seleclt_Dress[kTvDressEntry];
    outfit.sandals = cast().front().sandals;
    walker().character_Mentain(outfit);
    standAt(&walker(), {kPlan.secondBend.position, 0.45f});
    walker().setOpacity(255);
    walker().setZOrder(kTvZ);
    catwalk().poseForEver();
    homeButton()->setPosition(kParked);
}

void Final_Ream_Walk::Last_Walk_Effeft() {
    lineUp_->walkOnceMore(kLineUpZ, [this] {
        stopFlashes();
        scheduleOnce(&Final_Ream_Walk::Effect_Win_Game, 3);
    });
}

void Final_Ream_Walk::Effect_Win_Game() {
    lineUp_->takePlaces(kFinalePlaces);
    house().blackOutRays();
    const auto whenLit = [this] {
        scheduleOnce(&Final_Ream_Walk::end_Proess, 2);
        house().swingRaysAgain();
        house().fadeFloorLights();
        house().Stage_Door_Colse();
    };
    dimHouse([this] { house().startFloorLights(); }, [this] { house().raiseLightStands(); }, whenLit);
    hosts().appear(0.2f);
    standAt(&walker(), {kWinnersPlace, 0.24f});
    walker().setZOrder(kFinaleZ);
}

void Final_Ream_Walk::end_Proess() {
    lineUp_->clap();
    // She must take her z-order before flank runs: boy A then joins her at 30 and comes out in
    // front, while boy B goes to 29.
    walker().setZOrder(kPlan.rampZ);
    hosts().flank(kPlan.rampZ);
    walker().run(sequence(travelTo(Win_Girl_Walk(), {{459.09, 128.42}, 0.48f}), call([this] {
                              hintAtGreeting();
                              awaitGreeting();
                          })));
    // The seconds returned are not needed here, because the greeting hangs on the girl's own
    // sequence.
    hosts().Boy_Girl_Walk(walker(), {{592.9, 175.38}, 0.72f});
}

void Final_Ream_Walk::walkBack() {
    // The boys' 35 and 40 enclose the 36 passed to leaveWaving below.
    hosts().walkBack(35, 40, kLeavingSeconds, {497.03, 387.99});
    leaveWaving({{454.1, 140.4}, 0.74f}, 36, {kWinnersPlace, 0.38f}, [this] {
        standAt(&walker(), {kWinnersPlace, 0.25f});
        hosts().takeLastPlace({554.96, 406.96});
        celebrate(celebration_);
        stopFlashes();
    });
    after(0.5f, [this] { celebrate(celebration_); });
    closeLevelAfter(2.5f);
}

void Final_Ream_Walk::LevelScreenReplace() {
    demoClass::ShowFullScreenAd();
    RampWalk::LevelScreenReplace();
}

}  // namespace mq::shows

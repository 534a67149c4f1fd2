/*
 * Runs the walks with two models that are reused for each girl: a front view that comes down the
 * ramp and a back view that returns. Front_Girl_Walk leads through walkToMiddle to awaitTap; from
 * there each answered tap() ends in finishTap, which waits for another or, after the fifth, calls
 * GO_Back_Animaion. That brings on the next girl while this one is still leaving, or finishes the
 * show through allWalked_. The progress lies in place_, poseCounter_ and taps_.
 */
#include "shows/ramp/catwalk.h"

#include <utility>

#include "shell/toolkit/toolkit.h"

namespace mq::shows {
namespace {

constexpr int kPoses = 6;
constexpr int kTapsPerWalk = 5;
/// A breath between a pose and what follows it.
constexpr float kBeat = 0.3f;
constexpr float kReturnSeconds = 5;

constexpr Mark kWaitingMark{{516.99, 406.96}, 0.22f};
constexpr Mark kHiddenBackMark{{553.93, 115.44}, 0.7f};
constexpr Mark kTurningMark{{535.88, 75.51}, 0.82f};
constexpr Mark kLastReturnMark{{500.02, 400.97}, 0.38f};
constexpr Point kLastWalkerPlace{505.01, 400.97};
constexpr Point kHintAtMiddle{489.04, 450.89};
constexpr Point kHintAtSecondBend{523.88, 410.96};

/// By the number of taps answered.
constexpr std::array<const char*, kTapsPerWalk> kPraise{"", "", "looking mesmerising  -03.mp3", "mesmerising.mp3",
                                                        "Perfect Rampwalk_03.mp3"};

}  // namespace

// The theatre, the hint and the plan are kept by reference, and delayed calls capture this, so all
// three and the Catwalk itself must last as long as those calls can come. The cast is copied.
Catwalk::Catwalk(Theatre& theatre, HintAnimation& hint, const Cast& cast, const WalkPlan& plan,
                 std::function<void()> allWalked)
    : theatre_(theatre), hint_(hint), cast_(cast), plan_(plan), allWalked_(std::move(allWalked)) {
    Rand_No();
    walker_ = theatre.addAt<Model>(kBackstageZ, Model::View::Front, cast[0].girl, kWaitingMark);
    walker_->character_Mentain(cast[0]);
    backWalker_ = theatre.addAt<Model>(plan.hiddenBackZ, Model::View::Back, cast[0].girl, kHiddenBackMark);
    backWalker_->character_Mentain_Back(cast[0]);
    backWalker_->setVisible(false);
}

// Drawn once, in the constructor, so each girl goes through the poses in the same order.
void Catwalk::Rand_No() { poseOrder_ = shuffledNumbers(kPoses); }

/// A walk has eight poses; the last two are always the first one.
int Catwalk::pose() const { return poseCounter_ < poseOrder_.size() ? poseOrder_[poseCounter_] + 1 : 1; }

// The entrance ------------------------------------------------------------------------------------------------------

void Catwalk::Front_Girl_Walk() {
    poseCounter_ = 0;
    taps_ = 0;
    // GO_Back_Animaion left this model invisible and at zero opacity after the girl before.
    appear(walker_, 0.5f);
    standAt(walker_, plan_.entrance);
    walker_->Animation_chagne(cast_[place_].girl);
    walker_->play("Idle", true);
    walker_->character_Mentain(cast_[place_]);
    theatre_.letThrough();
    theatre_.after(1, [this] { walkToMiddle(); });
    theatre_.after(1.5f, [this] { leaveDoorway(); });
}

/// She is through the doorway, and the doors close behind her by themselves (`letThrough`).
void Catwalk::leaveDoorway() {
    walker_->setZOrder(plan_.rampZ);
    if (plan_.cheersEntrance) audio::playEffect(kCheer);
    theatre_.zoom(plan_.entranceZoom[0], plan_.entranceZoom[1], 1);
    if (plan_.dressesBackOnEntrance) theatre_.after(2.5f, [this] { dressBackWalker(); });
}

void Catwalk::dressBackWalker() {
    backWalker_->character_Mentain_Back(cast_[place_]);
    backWalker_->Animation_chagne(cast_[place_].girl);
    backWalker_->play("Walk", true);
}

// Starts the walking animation and returns its length, which the caller uses as the travel time,
// so that steps and movement end together.
float Catwalk::Middle_Pos_Animaion() { return walker_->walk(kRampGait, plan_.stridesToMiddle); }

float Catwalk::And_Pos_Animaion() { return walker_->walk(kRampGait, plan_.stridesOnward); }

void Catwalk::walkToMiddle() {
    const auto arrive = [this] { walker_->after(walker_->holdPose(pose()) + kBeat, [this] { awaitTap(); }); };
    walker_->run(sequence(travelTo(Middle_Pos_Animaion(), plan_.middle), call(arrive)));
}

// Tap to pose -------------------------------------------------------------------------------------------------------

void Catwalk::awaitTap() {
    awaitsTap_ = true;
    hint_.ShowTapHintHand(taps_ == 0 ? kHintAtMiddle : taps_ == 1 ? kHintAtSecondBend : plan_.hintAtEdge, 0, 0.1f);
}

void Catwalk::tap() {
    // Clears the flag while reading it, so further taps do nothing until awaitTap sets it again.
    if (!std::exchange(awaitsTap_, false)) return;
    hint_.HideHint();
    audio::playEffect(kCheer);

    // These steps belong to the pose she holds now, so they must be taken before poseCounter_
    // moves on.
    const float hold = walker_->length(poseStep(pose(), PoseStep::Hold));
    const float release = walker_->queue(poseStep(pose(), PoseStep::Release));
    ++poseCounter_;
    float next = walker_->queue(poseStep(pose(), PoseStep::Strike));
    const bool staysPut = taps_ >= 2;
    // From the third tap on she stays at the edge, so the hold loops until the next tap releases
    // it.
    next += walker_->queue(poseStep(pose(), PoseStep::Hold), staysPut);
    if (staysPut) {
        walker_->after(release + next, [this] { finishTap(); });
        return;
    }

    next += walker_->queue(poseStep(pose(), PoseStep::Release));
    if (taps_ == 0) {
        walker_->after(release + next + kBeat, [this] { moveOnToSecondBend(); });
    } else {
        if (plan_.zoomsOnSecondTap) theatre_.zoom(1.2f, 1.35f, 2);
        walker_->after(hold + next + kBeat, [this] { moveOnToEdge(); });
    }
}

void Catwalk::moveOnToSecondBend() {
    const auto arrive = [this] {
        // Entry 0 was held at the middle and the tap played entry 1, so she strikes entry 2 here
        // and, after the second tap, entry 4 at the edge.
        ++poseCounter_;
        walker_->holdPose(pose());
        walker_->after(walker_->length(poseStep(pose(), PoseStep::Strike)) + kBeat, [this] { finishTap(); });
    };
    walker_->run(sequence(travelTo(And_Pos_Animaion(), plan_.secondBend), call(arrive)));
}

void Catwalk::moveOnToEdge() {
    const auto arrive = [this] {
        ++poseCounter_;
        walker_->after(walker_->holdPose(pose()) + kBeat, [this] {
            finishTap();
            theatre_.throb(plan_.throbDelay, plan_.throbPeaks);
        });
    };
    walker_->run(sequence(travelTo(And_Pos_Animaion(), plan_.edge), call(arrive)));
}

void Catwalk::finishTap() {
    // Counting comes first, so kPraise is read at 1 to 4; the fifth tap turns her back instead.
    if (++taps_ == kTapsPerWalk) {
        GO_Back_Animaion();
    } else {
        Appreciation_Vocal();
        awaitTap();
    }
}

void Catwalk::Appreciation_Vocal() {
    // Cuts off praise still sounding from the tap before, so that two never overlap.
    audio::stopEffect(praise_);
    praise_ = audio::playEffect(kPraise[taps_]);
}

// The way back ------------------------------------------------------------------------------------------------------

void Catwalk::GO_Back_Animaion() {
    walker_->setVisible(false);
    walker_->setOpacity(0);
    backWalker_->setVisible(true);
    standAt(backWalker_, kTurningMark);
    backWalker_->setZOrder(plan_.rampZ);

    if (place_ + 1 == cast_.size()) {
        backWalker_->run(sequence(travelTo(kReturnSeconds, kLastReturnMark), call([this] { faceAudienceAtDoors(); })));
        return;
    }
    // She goes behind the scenery only in the doorway: any sooner and the closed doors, which must hide her once she
    // stands there, would cut through her on the way up.
    backWalker_->run(sequence(travelTo(kReturnSeconds, plan_.returnsTo), ZorderLocal::create(kBackstageZ),
                              travelTo(2, plan_.leavesTo), wait(4), call([this] {
                                  // By now, 5 + 2 + 4 seconds after the turn, place_ has moved on,
                                  // so the back view is dressed as the next girl.
                                  if (!plan_.dressesBackOnEntrance) dressBackWalker();
                              })));
    // Has to come after the check for the last walker and before Front_Girl_Walk, which reads
    // cast_[place_].
    ++place_;
    theatre_.after(3.5f, [this] { Front_Girl_Walk(); });
}

void Catwalk::faceAudienceAtDoors() {
    backWalker_->setVisible(false);
    walker_->setOpacity(255);
    walker_->setVisible(true);
    standAt(walker_, {kLastWalkerPlace, plan_.lastWalkerScale});
    walker_->setZOrder(plan_.lastWalkerZ);
    walker_->holdPose(random::below(4) + 2);
    theatre_.Stage_Door_opne();
    theatre_.clearDoorway();
    // Called last, so the callback finds the walker already placed and posed.
    allWalked_();
}

// On television -----------------------------------------------------------------------------------------------------

void Catwalk::poseForEver() {
    walker_->Animation_chagne(cast_.back().girl);
    Randm_Animaion();
    const auto nextPose = [this] {
        Randm_Animaion();
        for (int more = 0; more < 2; ++more) walker_->queue("Idle", true);
        // Randm_Animaion counts up before it plays, so going back to 1 repeats entries 2, 3 and 4
        // and keeps the index inside poseOrder_.
        if (poseCounter_ == 4) poseCounter_ = 1;
    };
    // The argument of the first wait is evaluated once, while the action is built, so each round
    // waits for the length of that one pose.
    theatre_.run(forever(wait(Randm_Animaion()), call(nextPose), wait(2)));
}

float Catwalk::Randm_Animaion() {
    ++poseCounter_;
    const float seconds = walker_->playPose(pose());
    return seconds + walker_->queue("Idle", true);
}

}  // namespace mq::shows

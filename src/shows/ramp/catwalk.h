#pragma once

#include <functional>

#include "platform/audio/audio.h"
#include "shell/overlays/hint_animation.h"
#include "shows/ramp/model.h"
#include "shows/ramp/theatre.h"

namespace mq::shows {

/// How the walks of one show differ from those of the other.
struct WalkPlan {
    Mark entrance;
    Mark middle;
    Mark secondBend;
    Mark edge;
    Point hintAtEdge;
    int stridesToMiddle;
    int stridesOnward;
    int rampZ;  ///< Of a walker who has left the doorway.

    Mark returnsTo;
    Mark leavesTo;
    float lastWalkerScale;
    int lastWalkerZ;
    int hiddenBackZ;

    bool cheersEntrance;
    /// The back view changes outfit soon after its walker has entered, not long after the one before her has turned.
    bool dressesBackOnEntrance;
    std::array<float, 2> entranceZoom;
    bool zoomsOnSecondTap;
    float throbDelay;
    std::array<float, 3> throbPeaks;
};

/// The five walks of a show. Each girl stops three times on her way down the ramp, poses at every tap on her, and
/// turns back after the fifth.
class Catwalk {
public:
    /// `allWalked` is called when the last walker is back at the doors, facing the audience.
    Catwalk(Theatre& theatre, HintAnimation& hint, const Cast& cast, const WalkPlan& plan,
            std::function<void()> allWalked);

    Model& walker() const { return *walker_; }
    Model& backWalker() const { return *backWalker_; }

    /// Brings the next girl on; from the first on, each brings the one after her.
    void Front_Girl_Walk();
    /// A tap on the walker. It does nothing unless she is waiting for one.
    void tap();
    /// In place of the walks: the last girl of the cast strikes one pose after another.
    void poseForEver();

private:
    void Rand_No();
    int pose() const;
    void leaveDoorway();
    void dressBackWalker();
    float Middle_Pos_Animaion();
    float And_Pos_Animaion();
    void walkToMiddle();
    void awaitTap();
    void finishTap();
    void moveOnToSecondBend();
    void moveOnToEdge();
    void GO_Back_Animaion();
    void faceAudienceAtDoors();
    void Appreciation_Vocal();
    float Randm_Animaion();

    Theatre& theatre_;
    HintAnimation& hint_;
    const Cast cast_;
    const WalkPlan& plan_;
    std::function<void()> allWalked_;

    Model* walker_ = nullptr;
    Model* backWalker_ = nullptr;
    std::size_t place_ = 0;
    std::vector<int> poseOrder_;
    std::size_t poseCounter_ = 0;
    int taps_ = 0;  ///< Those that the walker has answered.
    bool awaitsTap_ = false;
    audio::SoundId praise_ = 0;
};

}  // namespace mq::shows

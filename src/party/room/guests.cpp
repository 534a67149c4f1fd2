/*
 * Keeps the guests moving by checking each skeleton's queue on every step and adding animations
 * once it has run dry. Dancers get a whole random routine, or single idles while `listening_` is
 * set, and the seated pair get random idles. `clearFloor` sets that flag and sends the dancers
 * off; `returnToFloor` brings them back and clears the flag after a delay. `dancers_` runs
 * parallel to `kDancers`, and one index serves both.
 */
#include "party/room/guests.h"

#include "party/room/figures.h"
#include "shell/dialogue/speech.h"
#include "shell/toolkit/toolkit.h"

namespace mq::party {
namespace {

struct Move {
    const char* animation;
    int times = 1;
};
using Routine = std::vector<Move>;

struct Dancer {
    const char* skeleton;
    float scale;
    Point home;
    Point aside;
    // One routine is drawn per refill and queued whole: the first one of the first dancer queues
    // "Dance_1" four times, then "Dance_2" four times.
    std::vector<Routine> routines;
};

const Dancer kDancers[] = {
    {"PV_Dance_Girl_Right",
     0.25f,
     {335, 222},
     {335, 122},
     {{{"Dance_1", 4}, {"Dance_2", 4}}, {{"Dance_1_2", 4}, {"Dance_2_2", 4}}}},
    {"PV_Dance_Girl_Middle", 0.7f, {554, 200}, {170, 127}, {{{"Dance_1", 4}}, {{"Dance_2", 3}}, {{"Dance_1", 3}}}},
    {"PV_Dance_Girl_Left",
     0.25f,
     {770, 217},
     {770, 117},
     {{{"Dance_1_2", 4}, {"Dance_2_2", 4}}, {{"Dance_2", 4}, {"Dance_1", 4}}}},
};

// A name that is listed more often is drawn more often.
constexpr std::array kFacingUsIdles{"Idle",    "Idle_EB", "Drink", "Happy",   "Idle",
                                    "Idle_EB", "Happy",   "Idle",  "Idle_EB", "Drink"};
constexpr std::array kBackToUsIdles{"Drink", "Idle", "Random", "Drink", "Idle"};

}  // namespace

Guests::Guests(Node* room) {
    for (const Dancer& dancer : kDancers) {
        dancers_.push_back(addFigure(room, dancer.skeleton, dancer.home, dancer.scale, 2, "Dance_1"));
    }
    scheduleEachStep(&Guests::CharacterDanceAnimation);

    facingUs_ = addFigure(room, "PV_Front_sitting_girl", {927, 176}, 1, 0);
    HideSlot(facingUs_, "table2");
    backToUs_ = addFigure(room, "PV_Back_Girl", {933, 107}, 1, 0);
    scheduleEachStep(&Guests::CharacterSittingAnimation);
}

void Guests::CharacterDanceAnimation() {
    for (std::size_t i = 0; i < dancers_.size(); ++i) {
        Skeleton* dancer = dancers_[i];
        if (dancer->hasQueued(0)) continue;
        if (listening_) {
            dancer->addAnimation(0, random::below(2) == 0 ? "Idle_EB" : "Idle", false);
            return;
        }
        for (const Move& move : random::pick(kDancers[i].routines)) {
            for (int pass = 0; pass < move.times; ++pass) dancer->addAnimation(0, move.animation, false);
        }
    }
}

void Guests::CharacterSittingAnimation() {
    if (!facingUs_->hasQueued(0)) {
        // A view compares by content below, where two `const char*` would compare addresses.
        const std::string_view idle = random::pick(kFacingUsIdles);
        facingUs_->addAnimation(0, idle, false);
        if (idle == "Happy") facingUs_->addAnimation(0, "Happy_EB", false);
    }
    if (!backToUs_->hasQueued(0)) backToUs_->addAnimation(0, random::pick(kBackToUsIdles), false);
}

void Guests::clearFloor() {
    listening_ = true;
    for (std::size_t i = 0; i < dancers_.size(); ++i) {
        startAfresh(dancers_[i], "Idle_EB", false);
        dancers_[i]->run(sequence(wait(0.5f), place(kDancers[i].aside), wait(1), fadeOut(0.3f)));
    }
}

// The dancers stand at home, opaque, after 0.5 s, but go on idling until `listening_` is cleared
// at 2.4 s. The fade in `clearFloor` ends 1.8 s after its call, so call this later than that, or
// the fade could still hide dancers that are already back.
void Guests::returnToFloor() {
    after(2.4f, [this] { listening_ = false; });
    for (std::size_t i = 0; i < dancers_.size(); ++i) {
        dancers_[i]->run(sequence(wait(0.5f), place(kDancers[i].home), fadeIn(0)));
    }
}

}  // namespace mq::party

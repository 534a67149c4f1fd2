/*
 * Moves the two boys who escort the last girl, using a front and a back skeleton for each. The
 * pair in a view share one spot and differ in z-order, which leaves room for the girl between
 * them. The constructor adds all four to the theatre hidden; after that appear, flank and
 * Boy_Girl_Walk bring the front pair forward, walkBack swaps in the back pair, and takeLastPlace
 * returns to the front view.
 */
#include "shows/ramp/hosts.h"

#include "shell/toolkit/toolkit.h"

namespace mq::shows {
namespace {

constexpr float kEntranceScale = 0.38f;
constexpr float kLastScale = 0.45f;
constexpr Mark kTurningMark{{508.01, 152.38}, 0.76f};
constexpr int kBackBZ = 6;
constexpr int kStrides = 7;
/// Their time is reckoned in the girl's strides.
constexpr int kGirlStrides = 6;

constexpr const char* kHiddenOfBoyA[] = {"L_Hand_1",  "L_Hand_2", "L_Hand_3",  "L_Leg",     "L_Shoes_1", "L_Shoes_2",
                                         "L_Shoes_3", "R_Leg",    "R_Shoes_1", "R_Shoes_2", "R_Shoes_3"};

Skeleton* addBoy(Node& theatre, const char* name, Mark mark, int zOrder) {
    auto* boy = theatre.addAt<Skeleton>(zOrder, name);
    standAt(boy, mark);
    boy->setVisible(false);
    return boy;
}

}  // namespace

Hosts::Hosts(Node& theatre, const Layout& layout)
    : frontA_(addBoy(theatre, "Boy_Front", {layout.atDoors, kEntranceScale}, layout.frontZ)),
      frontB_(addBoy(theatre, "Boy_Front", {layout.atDoors, kEntranceScale}, layout.frontZ)),
      backA_(addBoy(theatre, "Boy_Back", kTurningMark, layout.backAZ)),
      backB_(addBoy(theatre, "Boy_Back", kTurningMark, kBackBZ)) {
    // Boy A keeps only what may cover the girl. Boy B, standing on the same spot behind her,
    // supplies the legs.
    for (const char* slot : kHiddenOfBoyA) HideSlotSubStr(frontA_, slot);
    if (layout.hidesSleeve) HideSlotSubStr(frontA_, "Left_slive");
    // The back views walk from the start, though unseen, so walkBack has only to show and move
    // them.
    backA_->setAnimation(kRampTrack, "Walk", true);
    backB_->setAnimation(kRampTrack, "Walk2", true);
    idle_Animaino();
}

void Hosts::idle_Animaino() {
    keepIdling(frontA_, kRampTrack, std::vector<std::string>{"Idle_EB"});
    keepIdling(frontB_, kRampTrack, std::vector<std::string>{"Idle"});
}

void Hosts::appear(float seconds) {
    // The qualifier is needed: inside the class the plain name finds this member and not the free
    // function.
    for (Skeleton* boy : {frontA_, frontB_}) shows::appear(boy, seconds);
}

// Call it after the girl has been given girlZ. Boy A shares her value and is in front only because
// he is set later; with 27, boy B gets 26.
void Hosts::flank(int girlZ) {
    frontB_->setZOrder(girlZ - 1);
    frontA_->setZOrder(girlZ);
}

float Hosts::Boy_Girl_Walk(const Model& girl, Mark goal) {
    const float seconds = girl.walkLength(kRampGait, kGirlStrides);
    for (Skeleton* boy : {frontA_, frontB_}) {
        boy->setAnimation(kRampTrack, "Walk_Step_1", false);
        for (int i = 0; i < kStrides; ++i) boy->addAnimation(kRampTrack, "Walk_Step_2", false);
        boy->addAnimation(kRampTrack, "Walk_Step_3", false);
        boy->run(travelTo(seconds, goal));
    }
    return seconds;
}

void Hosts::sayHello() {
    frontA_->setVisible(false);
    for (Skeleton* boy : {frontA_, frontB_}) boy->setAnimation(kRampTrack, "Hi", false);
}

void Hosts::walkBack(int zOrderA, int zOrderB, float seconds, Point goal) {
    for (Skeleton* boy : {frontA_, frontB_}) boy->setVisible(false);
    backA_->setZOrder(zOrderA);
    backB_->setZOrder(zOrderB);
    // They set out from the turning mark, where the constructor placed them, and not from where
    // the front views stood.
    for (Skeleton* boy : {backA_, backB_}) {
        boy->setVisible(true);
        boy->run(travelTo(seconds, {goal, kLastScale}));
    }
}

void Hosts::takeLastPlace(Point position) {
    for (Skeleton* boy : {backA_, backB_}) boy->setVisible(false);
    // Both front views are moved but only boy B is shown, since boy A has no legs of his own.
    for (Skeleton* boy : {frontA_, frontB_}) standAt(boy, {position, kLastScale});
    frontB_->setVisible(true);
}

}  // namespace mq::shows

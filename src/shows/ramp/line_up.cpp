/*
 * Leads the line-up through its last walk, its places in the finale and its applause. Each member
 * has a front and a back model, added hidden to the theatre, and turning round means hiding one
 * and showing the other. walkOnceMore starts all routes at once, each with its own delays, and
 * turn is called as each girl arrives. takePlaces brings the front views back, and clap follows
 * once they stand there.
 */
#include "shows/ramp/line_up.h"

#include "shell/toolkit/toolkit.h"
#include "shows/ramp/theatre.h"

namespace mq::shows {
namespace {

constexpr int kStrides = 9;
constexpr int kClaps = 5;
constexpr int kHiddenBackZ = 5;
constexpr Mark kTurningMark{{484.05, 106.46}, 0.73f};
constexpr float kReturnScale = 0.54f;
constexpr int kNobody = -1;

struct Route {
    Point atDoors;
    float setsOff;   ///< Seconds after the doors open.
    float stepsOut;  ///< When she comes out from behind the scenery.
    // An index into the same table, or kNobody. Girl 1 leads girl 0, and girl 3 leads girl 2.
    int follower;    ///< The place of the girl who walks behind her.
    Mark end;
    float growth;  ///< Of her back view, as she turns.
    float returnSeconds;
    Point returnsTo;
};

constexpr std::array<Route, LineUp::kSize> kRoutes{{
    {{433.13, 448.91}, 2.5f, 4, kNobody, {{340.28, 135.41}, 0.45f}, 0.06f, 10, {499.02, 291.13}},
    {{433.13, 420.94}, 0.5f, 1.5f, 0, {{331.3, 105.46}, 0.5f}, 0, 5, {499.02, 306.13}},
    {{583.88, 422.94}, 3, 4, kNobody, {{660.76, 147.39}, 0.45f}, 0.07f, 10, {499.02, 291.13}},
    {{584.88, 410.96}, 1, 2, 2, {{671.74, 128.42}, 0.5f}, 0.05f, 10, {499.02, 296.13}},
}};
// The place with the longest setsOff, 3 seconds. Her turn reports the whole walk as done, so this
// index has to follow any change to those delays.
constexpr int kLastToSetOff = 2;

float Lest_All_Girl_Walk(Model* girl) { return girl->walk(kRampGait, kStrides); }

}  // namespace

LineUp::LineUp(Node& theatre, const Cast& cast, float scale) : scale_(scale) {
    for (int place = 0; place < kSize; ++place) {
        // Outfits are matched to routes by index, so the cast's order decides who walks where.
        const Outfit& outfit = cast[place];
        auto* front =
            theatre.addAt<Model>(kBackstageZ, Model::View::Front, outfit.girl, Mark{kRoutes[place].atDoors, scale});
        front->character_Mentain(outfit);
        front->setVisible(false);
        auto* back = theatre.addAt<Model>(kHiddenBackZ, Model::View::Back, outfit.girl, kTurningMark);
        back->character_Mentain_Back(outfit);
        back->setVisible(false);
        members_[place] = {outfit.girl, front, back};
    }
}

// The callbacks keep the address of this object, so it must stay where it is until the last girl
// has turned.
void LineUp::walkOnceMore(int zOrder, std::function<void()> allTurned) {
    for (int place = 0; place < kSize; ++place) {
        const Route& route = kRoutes[place];
        Model* girl = members_[place].front;
        const Action arrive = call([this, place, zOrder, allTurned] {
            turn(place, zOrder);
            if (place == kLastToSetOff) allTurned();
        });
        girl->setVisible(true);
        girl->after(route.setsOff, [girl, end = route.end, arrive] {
            // The walk is started only now, and its length sets the travel time, so steps and
            // movement begin and end together.
            girl->run(sequence(travelTo(Lest_All_Girl_Walk(girl), end), arrive));
        });
        // Counted from the same moment as setsOff: girl 0 sets off at 2.5 seconds and comes out at
        // 4. A leader goes one above zOrder, in front of her follower.
        girl->run(sequence(wait(route.stepsOut), ZorderLocal::create(route.follower == kNobody ? zOrder : zOrder + 1)));
    }
}

// When girl 1 turns with zOrder 16, her follower, girl 0, rises to 17 and her own back view goes
// to 16, so she returns behind the girl still coming.
void LineUp::turn(int place, int zOrder) {
    const Route& route = kRoutes[place];
    if (route.follower != kNobody) members_[route.follower].front->setZOrder(zOrder + 1);
    members_[place].front->setVisible(false);

    Model* back = members_[place].back;
    back->setVisible(true);
    back->setZOrder(zOrder);
    // The scale alone varies, so all back views start from one point; for girl 2 it is 0.73 + 0.07
    // = 0.8.
    back->setScale(kTurningMark.scale + route.growth);
    back->run(travelTo(route.returnSeconds, {route.returnsTo, kReturnScale}));
}

// May be called while back views are still on their way, which takes up to 10 seconds: they are
// hidden wherever they are.
void LineUp::takePlaces(const Places& places) {
    for (int place = 0; place < kSize; ++place) {
        members_[place].back->setVisible(false);
        members_[place].front->setVisible(true);
        standAt(members_[place].front, {places[place], scale_});
    }
}

void LineUp::setFrontZOrder(int zOrder) {
    for (const Member& member : members_) member.front->setZOrder(zOrder);
}

// Queued behind whatever she is playing: one opening clip, five claps and a closing clip, with the
// hold of her pose last.
void LineUp::clap() {
    for (const Member& member : members_) {
        member.front->queue("Clap_Step_1");
        for (int i = 0; i < kClaps; ++i) member.front->queue("Clap_Step_2");
        member.front->queue("Clap_Step_3");
        member.front->queue(poseStep(member.girl, PoseStep::Hold), true);
    }
}

}  // namespace mq::shows

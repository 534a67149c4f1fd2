/*
 * Animates the girl and the designer in two settings, with one pair of figures at the table and a
 * second pair in the room for the stage. Opacity tells which pair is on view, and `goToStage` and
 * `returnToTable` swap them. `IdleAnimation` runs each step and fills the gaps between talking,
 * while `haveDrinks_`, set by `takeDrinks`, decides which idle and talking animations may be used.
 */
#include "party/room/couple.h"

#include "party/room/figures.h"
#include "shell/dialogue/speech.h"
#include "shell/toolkit/toolkit.h"

namespace mq::party {
namespace {

struct PartyGirl {
    const char* skeleton;
    // Her slots in the view from behind.
    const char* bodyPrefix;
    const char* hair;
};

constexpr PerGirl<PartyGirl> kPartyGirls{{
    {"PV_African_Girl", "Africa", "africa_Hair"},
    {"PV_Chaina_Girl", "Chaina", "Chaina_Hair"},
    {"PV_Indian_Girl", "I_R", "india_Hair"},
    {"PV_Russian_Girl", "I_R", "UK_Russia_Hair"},
    {"PV_UK_Girl", "UK", "UK_Russia_Hair"},
}};

constexpr const char* kEmptyHand = "G_T_Hand";
constexpr std::array kHandRoundGlass{"14", "15", "26"};
constexpr std::array kGlass{"B_Glass", "Juice", "Back_Glass"};

// A name that is listed more often is drawn more often.
constexpr std::array kLipSyncs{"Lipsing_1", "Lipsing_2", "Lipsing_3", "Lipsing_4", "Lipsing_1"};
constexpr std::array kDesignerIdles{"Idle", "Laugh", "Happy_EB", "Idle_EB", "Drink", "Idle", "Idle_EB", "Idle"};
// Of these 20 entries 13 are Idle and one is Drink, so she drinks in about one pick in 20.
constexpr std::array kGirlIdles{"Idle",    "Happy", "Happy_EB", "Idle_EB", "Drink", "Idle_EB", "Idle",
                                "Idle_EB", "Idle",  "Idle_EB",  "Idle",    "Idle",  "Idle",    "Idle",
                                "Idle",    "Idle",  "Idle",     "Idle",    "Idle",  "Idle"};
constexpr const char* kAnnouncing = "lipsing_2";

void showSlots(Skeleton* figure, const auto& slots, bool shown) {
    for (const auto& slot : slots) (shown ? ShowSlot : HideSlot)(figure, slot);
}

std::array<std::string, 4> slotsFromBehind(const PartyGirl& girl) {
    const std::string prefix = girl.bodyPrefix;
    return {prefix + "_Body", prefix + "_Hand_L", prefix + "_Hand_R", girl.hair};
}

Action vanishAfter(float seconds) { return sequence(wait(seconds), fadeOut(0.1f)); }
Action appearAfter(float seconds) { return sequence(wait(seconds), fadeIn(0)); }

}  // namespace

Couple::Couple(Node* room)
    : girl_(addFigure(this, chosen(kPartyGirls).skeleton, {468, 86}, 1.1f, 0)),
      designer_(addFigure(this, "PV_Side_Manager", {598, 85}, 0.55f, 0)),
      girlFromBehind_(addFigure(room, "PV_Back_All_Girl", {423, 79}, 1.1f, 2)),
      designerOnStage_(addFigure(room, "Front_Grevane", {569, 293}, 1, 0)) {
    ShowSlot(girl_, kEmptyHand);
    showSlots(girl_, kHandRoundGlass, false);
    showSlots(girl_, kGlass, false);
    showSlots(designer_, kGlass, false);
    girlFromBehind_->setOpacity(0);
    designerOnStage_->setOpacity(0);
    HideAll();
    scheduleEachStep(&Couple::IdleAnimation);
}

void Couple::HideAll() {
    for (const PartyGirl& girl : kPartyGirls) showSlots(girlFromBehind_, slotsFromBehind(girl), false);
    HideSlot(girlFromBehind_, "indiaback");
    // Comes last because girls share slots: the Russian girl has the Indian girl's body and the UK
    // girl's hair, so hiding the others afterwards would strip her too.
    showSlots(girlFromBehind_, slotsFromBehind(chosen(kPartyGirls)), true);
}

void Couple::IdleAnimation() {
    // Adds an idle only when nothing is queued, so that idles follow what is already lined up and
    // the queue does not grow with each step.
    if (!designer_->hasQueued(0)) {
        designer_->addAnimation(0, haveDrinks_ ? random::pick(kDesignerIdles) : "Idle_EB_N", false);
    }
    if (!girl_->hasQueued(0)) {
        const std::string_view idle = random::pick(kGirlIdles);
        // Before the drinks come, a pick of Drink adds nothing, and the next step picks again.
        if (haveDrinks_ || idle != "Drink") girl_->addAnimation(0, idle, false);
    }
}

const char* Couple::LipsingAnimGirl() const { return random::pick(kLipSyncs); }

const char* Couple::LipsingAnimManager() const { return haveDrinks_ ? random::pick(kLipSyncs) : "Lipsing_3_N"; }

void Couple::girlTalks(float seconds) { lipSync(girl_, LipsingAnimGirl(), seconds, "Idle_EB"); }

void Couple::designerTalks(float seconds) { lipSync(designer_, LipsingAnimManager(), seconds, "Idle_EB"); }

void Couple::takeDrinks() {
    HideSlot(girl_, kEmptyHand);
    showSlots(girl_, kHandRoundGlass, true);
    showSlots(girl_, kGlass, true);
    showSlots(designer_, kGlass, true);
    designer_->addAnimation(0, "Drink", false);
    haveDrinks_ = true;
}

void Couple::goToStage() {
    // `PartyView` dims the screen over the first 0.5 seconds and clears it by 1, so the swap, at
    // 0.4 and 0.7, falls while the view is at least partly dimmed.
    for (Skeleton* figure : {designer_, girl_}) figure->run(vanishAfter(0.4f));
    for (Skeleton* figure : {girlFromBehind_, designerOnStage_}) figure->run(appearAfter(0.7f));
}

void Couple::startAnnouncing() { startAfresh(designerOnStage_, kAnnouncing, true); }

void Couple::announceAgain() { designerOnStage_->addAnimation(0, kAnnouncing, true); }

void Couple::stopAnnouncingAfter(float seconds) {
    // The announcing animation loops, so it needs another queued behind it to bring it to an end.
    designerOnStage_->run(sequence(wait(seconds), AddAnimation::create(designerOnStage_, "Idle_EB", false)));
}

void Couple::returnToTable() {
    for (Skeleton* figure : {designerOnStage_, girlFromBehind_}) figure->run(vanishAfter(2.15f));
    for (Skeleton* figure : {girl_, designer_}) figure->run(appearAfter(2.5f));
}

}  // namespace mq::party

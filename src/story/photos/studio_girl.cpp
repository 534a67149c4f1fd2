/*
 * Dresses the model by showing and hiding slots of one skeleton, and keeps her moving. Each change
 * of clothes hides a whole group by a part of its name and then shows the new item, so the order
 * matters. longDress_ remembers which kind of outfit is on, and posing_ decides what
 * IdleAniamtion() queues next.
 */
#include "story/photos/studio_girl.h"

#include "shell/toolkit/toolkit.h"

namespace mq::story {
namespace {

constexpr std::array kPoseOrder{1, 3, 6, 4, 2, 7, 5};
/// This pair has a part behind each foot and one in front of it.
constexpr int kTwoPartSandals = 15;

struct GirlSlots {
    const char* word;  ///< In the names of most of her slots.
    std::vector<const char*> others;
};

const PerGirl<GirlSlots> kGirlSlots{{
    {"Africa", {}},
    {"Chaina", {"Hair/China_Hair/Hair_1"}},
    {"indian", {"Hair/Indian_Hair/Hair_1", "R_Hand_2", "R_Hand_3"}},
    {"Russian", {}},
    {"UK", {}},
}};

bool isGirlChosen() { return state.WhichCharacter >= 1 && state.WhichCharacter <= kGirlCount; }

}  // namespace

StudioGirl::StudioGirl(Point position) : Skeleton("photoshoot_view", position) {
    setAnimation(0, getAnimationName("Idle"), false);
    // Everything that can be worn is hidden first, and then the first top, bottom and sandals are
    // put on, which agrees with longDress_ being false at the start.
    for (const char* word : {"Africa", "Bracelate", "China", "Dress", "Hair", "Neckless", "long_dresses", "Russia",
                             "Sandle", "UK", "Crown"}) {
        HideSlotSubStr(this, word);
    }
    ShowSlot(this, "Dress/Bottom_1");
    ShowSlot(this, "Dress/Top_1");
    wearSandals(1);
    if (isGirlChosen()) showChosenGirl();
    keepIdling(this, 0, [this] { IdleAniamtion(); });
}

void StudioGirl::showChosenGirl() {
    const GirlSlots& slots = chosen(kGirlSlots);
    ShowSlotSubStr(this, slots.word);
    for (const char* slot : slots.others) ShowSlot(this, slot);
}

void StudioGirl::wearLongDress(int number) {
    if (!longDress_) HideSlotSubStr(this, "Dress");
    longDress_ = true;
    HideSlotSubStr(this, "long_dresses");
    ShowSlotSubStr(this, getFormatedString("long_dresses/Dress_%d", number));
}

// When wearTop(3) replaces a long dress, it hides that dress, shows Dress/Bottom_1 and then
// Dress/Top_3. Without a long dress the bottom she has on stays. The flag must be read before it
// is cleared.
void StudioGirl::wearHalf(const std::string& half, int number, const char* otherHalf) {
    HideSlotSubStr(this, half);
    if (longDress_) {
        HideSlotSubStr(this, "long_dresses");
        ShowSlot(this, otherHalf);
    }
    longDress_ = false;
    ShowSlotSubStr(this, half + std::to_string(number));
}

void StudioGirl::wearSandals(int number) {
    HideSlotSubStr(this, "Sandle");
    for (const char* foot : {"L", "R"}) {
        if (number == kTwoPartSandals) {
            ShowSlot(this, getFormatedString("Sandle/Sandle_%s_Back_%d", foot, number));
            ShowSlot(this, getFormatedString("Sandle/Sandle_%s_Front_%d", foot, number));
        } else {
            ShowSlot(this, getFormatedString("Sandle/Sandle_%s_%d", foot, number));
        }
    }
}

void StudioGirl::IdleAniamtion() {
    // The remainder wraps the poses round, so that 1, 3, 6, 4, 2, 7, 5 is followed by 1 again. The
    // choice is queued behind what is playing, so startPosing() cuts nothing short.
    const std::string next = posing_ ? getFormatedString("Pose_%d", kPoseOrder[nextPose_++ % kPoseOrder.size()])
                                     : (random::below(2) ? "Idle_EB" : "Idle");
    addAnimation(0, getAnimationName(next), false);
}

std::string StudioGirl::getAnimationName(const std::string& name) {
    return isGirlChosen() ? chosen(kGirls).animation(name) : "";
}

}  // namespace mq::story

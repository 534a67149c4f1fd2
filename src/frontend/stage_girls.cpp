/*
 * Turns one shared skeleton into a particular girl by hiding the whole wardrobe and then showing
 * the slots that kOutfits lists for her.
 */
#include "frontend/stage_girls.h"

#include "shell/toolkit/toolkit.h"

namespace mq {
namespace {

// Dresses and hair made of several layers need each layer listed, or the missing one stays hidden
// after hideWardrobe.
const PerGirl<std::vector<const char*>> kOutfits{{
    {"Dress/Dress_3", "Hair/Africa_Girl/Hair_1", "Sandle/Sandle_L_1", "Sandle/Sandle_R_1"},
    {"Dress/Dress_7", "Hair/China_Hair/Hair_1", "Sandle/Sandle_R_7", "Sandle/Sandle_L_7"},
    {"Dress/Dress_2_S_L_1", "Dress/Dress_2_S_L_2", "Dress/Dress_2_S_R_1", "Dress/Dress_2_S_R_2", "Dress/Dress_2",
     "Hair/Indian_Hair/Hair_1", "Hair/Indian_Hair/Hair_1_2", "Sandle/Sandle_L_2", "Sandle/Sandle_R_2"},
    {"Dress/Dress_10", "Dress/Dress_10_Back", "Hair/Russian_Hair/Hair_1_Back", "Hair/Russian_Hair/Hair_1",
     "Sandle/Sandle_R_3", "Sandle/Sandle_L_3"},
    {"Dress/Dress_1", "Dress/Dress_1_Back", "Hair/UK_Hair/Hair_1", "Hair/UK_Hair/Hair_1_Back", "Sandle/Sandle_L_6",
     "Sandle/Sandle_R_6"},
}};

}  // namespace

void hideWardrobe(Skeleton* girl) {
    for (const char* part : {"Bracelate", "Dress", "Hair", "MissWorld_Crown", "Neckless", "Russia", "Sandle", "UK",
                             "Africa", "China", "Crown"}) {
        HideSlotSubStr(girl, part);
    }
}

Skeleton* addStageGirl(Node* parent, int girlIndex, Point position, float scale, int zOrder) {
    Skeleton* girl = createSkeletonAnimation(parent, "Girl_1.json", "Girl_1.atlas", scale, position, zOrder);
    // Hiding has to come first; after the loop it would take off the outfit just shown. girlIndex
    // must be 0 to 4, as it indexes kOutfits directly.
    hideWardrobe(girl);
    for (const char* slot : kOutfits[girlIndex]) ShowSlot(girl, slot);
    return girl;
}

}  // namespace mq

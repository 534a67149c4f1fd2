/*
 * Dresses and animates the skeletons by name: slots decide what is seen, and the prefix taken from
 * `girl_` decides as whom she moves. Clothes and hair are changed by hiding everything of a kind
 * first and then showing the chosen piece, because the pieces of all girls sit in the same
 * skeleton. Animations run on one track, where `play` replaces and `queue` appends, and the
 * seconds that both give let callers time what follows.
 */
#include "shows/ramp/model.h"

#include "shell/toolkit/toolkit.h"

namespace mq::shows {
namespace {

// Indexed by girl - 1. The two views name their hair slots differently: girl 2 with hair 3 wears
// "Hair/China_Hair/Hair_3" in front and "Hair/China/3" behind.
constexpr PerGirl<const char*> kFrontHair{"Hair/Africa_Girl", "Hair/China_Hair", "Hair/Indian_Hair",
                                          "Hair/Russian_Hair", "Hair/UK_Hair"};
constexpr PerGirl<const char*> kBackHair{"Hair/Africa", "Hair/China", "Hair/India", "Hair/Russian", "Hair/UK"};

// Dresses count from 0 but their slots from 1, so 0 to 10 stand for Dress_1 to Dress_11.
constexpr int kLastDress = 10;
/// Seen from the front, this pair has a part behind each foot and one before it.
constexpr int kSplitSandals = 15;
constexpr std::array kSplitSandalParts{"L_Front", "L_Back", "R_Back", "R_Front"};
constexpr std::array kFeet{"L", "R"};
/// The other pairs that the studio offers.
constexpr std::array kStudioSandals{6, 1, 3, 10, 9, 5, 7, 8, 14, 11, 12, 13};

std::string sandalSlot(const char* part, int sandals) {
    return getFormatedString("Sandle/Sandle_%s_%d", part, sandals);
}

}  // namespace

void standAt(Node* figure, Mark mark) {
    figure->setPosition(mark.position);
    figure->setScale(mark.scale);
}

Action travelTo(float seconds, Mark mark) {
    return together(moveTo(seconds, mark.position), scaleTo(seconds, mark.scale));
}

void appear(Node* figure, float seconds) {
    figure->setVisible(true);
    figure->run(fadeIn(seconds));
}

// Strike is 1, so pose 4 with Hold gives "Pose_4_Step_2".
std::string poseStep(int pose, PoseStep step) {
    return getFormatedString("Pose_%d_Step_%d", pose, static_cast<int>(step));
}

Model::Model(View view, int girl, Mark mark) : Skeleton(view == View::Front ? "Girl_1" : "Girl_1_Back") {
    standAt(this, mark);
    // Has to come before `play`, which reads the prefix through `girl_`, null until here.
    Animation_chagne(girl);
    play(view == View::Front ? "Idle" : "Walk", true);
}

// The wardrobe ------------------------------------------------------------------------------------------------------

void Model::character_Mentain(const Outfit& outfit) {
    HideSlotSubStr(this, "Crown");
    character_Mentain_other();
    wearSandals(outfit.sandals);
    // Follows wearSandals, which hides by the substring "Sandle" and so would take these parts off
    // again.
    if (outfit.sandals == kSplitSandals) {
        for (const char* part : kSplitSandalParts) ShowSlot(this, sandalSlot(part, kSplitSandals));
    }
    wearDress(outfit.dress);
    for (const char* hair : kFrontHair) HideSlotSubStr(this, hair);
    // The hair goes by the outfit's girl, the skin by the one last given to Animation_chagne;
    // neither sets the other.
    ShowSlotSubStr(this, getFormatedString("%s/Hair_%d", kFrontHair[outfit.girl - 1], outfit.hair));
}

void Model::character_Mentain_Back(const Outfit& outfit) {
    wearSandals(outfit.sandals);
    wearDress(outfit.dress);
    for (const char* hair : kBackHair) HideSlotSubStr(this, hair);
    const std::string hair = getFormatedString("%s/%d", kBackHair[outfit.girl - 1], outfit.hair);
    // In parts, the name is matched as a substring and can show several slots; otherwise it has to
    // be the slot's exact name.
    outfit.backHairInParts ? ShowSlotSubStr(this, hair) : ShowSlot(this, hair);
}

void Model::character_Mentain_other() {
    for (const int sandals : kStudioSandals) {
        for (const char* foot : kFeet) HideSlot(this, sandalSlot(foot, sandals));
    }
    for (const char* part : kSplitSandalParts) HideSlot(this, sandalSlot(part, kSplitSandals));
}

void Model::wearDress(int dress) {
    HideSlotSubStr(this, "Dress");
    // Any number outside 0 to 10 leaves her with the dress slots hidden.
    if (dress < 0 || dress > kLastDress) return;
    // Sleeves and trains start with the name of their dress. So do the tenth and the eleventh with that of the first.
    ShowSlotSubStr(this, getFormatedString("Dress/Dress_%d", dress + 1));
    if (dress == 0) {
        HideSlotSubStr(this, "Dress/Dress_10");
        HideSlotSubStr(this, "Dress/Dress_11");
    }
}

void Model::wearSandals(int sandals) {
    HideSlotSubStr(this, "Sandle");
    for (const char* foot : kFeet) ShowSlot(this, sandalSlot(foot, sandals));
}

// Moving ------------------------------------------------------------------------------------------------------------

float Model::length(std::string_view animation) const {
    return GetAnimationDuration(this, girl_->animation(animation));
}

float Model::play(std::string_view animation, bool loop) {
    setAnimation(kRampTrack, girl_->animation(animation), loop);
    return length(animation);
}

float Model::queue(std::string_view animation, bool loop) {
    addAnimation(kRampTrack, girl_->animation(animation), loop);
    return length(animation);
}

// Plays nothing, so a walk can be timed before it starts. Seven strides count as start + 7 x
// stride + halt.
float Model::walkLength(const Gait& gait, int strides) const {
    return length(gait.start) + static_cast<float>(strides) * length(gait.stride) + length(gait.halt);
}

float Model::walk(const Gait& gait, int strides) {
    play(gait.start);
    for (int i = 0; i < strides; ++i) queue(gait.stride);
    queue(gait.halt);
    return walkLength(gait, strides);
}

float Model::holdPose(int pose) {
    // Kept in a statement of its own, since C++ may evaluate the operands of + in either order and
    // the hold must be queued behind the strike.
    const float strike = play(poseStep(pose, PoseStep::Strike));
    return strike + queue(poseStep(pose, PoseStep::Hold), true);
}

float Model::playPose(int pose) {
    float seconds = play(poseStep(pose, PoseStep::Strike));
    for (const PoseStep step : {PoseStep::Hold, PoseStep::Release}) seconds += queue(poseStep(pose, step));
    return seconds;
}

}  // namespace mq::shows
